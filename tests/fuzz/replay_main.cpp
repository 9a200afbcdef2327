// Runs a fuzz target over the files named on the command line (the kept corpus), for builds without libFuzzer.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv) {
    // All files are read before the first input runs: the targets move into a scratch directory of their own.
    std::vector<std::vector<uint8_t>> inputs;
    for (int i = 1; i < argc; i++) {
        FILE *f = fopen(argv[i], "rb");
        if (!f) {
            fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        std::vector<uint8_t> bytes;
        int c;
        while ((c = fgetc(f)) != EOF) bytes.push_back((uint8_t)c);
        fclose(f);
        inputs.push_back(bytes);
    }
    for (const std::vector<uint8_t> &bytes : inputs) LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    printf("%d inputs replayed\n", argc - 1);
    return 0;
}

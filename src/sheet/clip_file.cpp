#include "sheet/clip_file.h"

#include <stdio.h>
#include <string.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/allocator.h"
#include "sheet/clip_encode.h"
#include "sheet/new_file.h"
#include "sheet/render.h"
#include "raylib.h"

// Frames drawn ahead of the encoder: one being encoded, one waiting, one being drawn.
static const int kSlots = 3;

// Frames a GIF's palette is made from, spread over the clip.
static const int kPaletteFrames = 8;

// ---------------------------------------------------------------------------------------------------------
// The picture of one moment
// ---------------------------------------------------------------------------------------------------------

namespace {
struct ClipPicture {
    const ClipRequest *request;
    SheetLayout sheet;  // a sheet's layout, when no variants were picked
    ClipRowLayout row;  // else the row's
    float t;
    int width() const { return request->only.count ? row.width : sheet.width; }
    int height() const { return request->only.count ? row.height : sheet.height; }
};
}  // namespace

static void PaintClipPicture(const void *what, int y0, int y1) {
    const ClipPicture &p = *(const ClipPicture *)what;
    const ClipRequest &q = *p.request;
    if (q.only.count) PaintClipRow(p.row, q.only, p.t, q.table, bad);
    else PaintSheet(p.sheet, q.which, p.t, q.table, bad, nullptr, nullptr, y0, y1);
}

// Lays out the clip: a row of the picked variants, or the sheet wide enough for the title at every frame's moment.
static void PlanClip(const ClipRequest &q, ClipPicture *p) {
    p->request = &q;
    p->t = q.start;
    if (q.only.count) {
        ComputeClipRow(q.only.count, q.radius, &p->row);
        return;
    }
    const int frames = ClipFrameCount(q.seconds, q.fps);
    PlanSheet(q.which, q.radius, q.start, q.table, bad, &p->sheet);
    for (int k = 1; k < frames; k++) {
        SheetLayout L;
        PlanSheet(q.which, q.radius, ClipFrameTime(q.start, k, q.fps), q.table, bad, &L);
        if (L.width > p->sheet.width) p->sheet = L;
    }
}

namespace {
struct FrameRows {
    unsigned char *frame;
    size_t stride;
};
}  // namespace

static bool TakeFrameRows(void *to, int y0, int n, const unsigned char *rgb) {
    const FrameRows &f = *(const FrameRows *)to;
    memcpy(f.frame + f.stride * (size_t)y0, rgb, f.stride * (size_t)n);
    return true;
}

// Draws the moment of frame k into `frame`.
static void DrawFrame(PictureRenderer *r, ClipPicture *p, int k, unsigned char *frame) {
    p->t = ClipFrameTime(p->request->start, k, p->request->fps);
    FrameRows rows = {frame, (size_t)p->width() * 3};
    RenderPicture(r, PaintClipPicture, p, TakeFrameRows, &rows);
}

// ---------------------------------------------------------------------------------------------------------
// The job: frames drawn here, encoded on a thread of their own (in a browser page, which has no threads, each
// frame is encoded as soon as it is drawn)
// ---------------------------------------------------------------------------------------------------------

struct ClipJob {
    ClipRequest request;
    ClipPicture picture;
    PictureRenderer renderer;
    NewFile file;
    ClipEncoder *encoder;
    int frames, drawn;

    std::vector<unsigned char> slot[kSlots];
    std::mutex lock;
    std::condition_variable changed;
    int queued = 0;      // frames drawn and handed over, not yet encoded
    int encoded = 0;
    bool failed = false;  // an encoder's failure: the rest is only drawn and dropped
    bool cancelled = false;
    std::thread thread;
};

#ifndef __EMSCRIPTEN__
static void Encode(ClipJob *job) {
    const int frames = job->frames;  // set before the thread starts
    for (int k = 0; k < frames; k++) {
        std::unique_lock<std::mutex> hold(job->lock);
        job->changed.wait(hold, [&] { return job->queued > 0 || job->cancelled; });
        if (job->cancelled) return;
        hold.unlock();
        const bool ok = AddClipFrame(job->encoder, job->slot[k % kSlots].data());
        hold.lock();
        job->failed = job->failed || !ok;
        job->queued--;
        job->encoded++;
        job->changed.notify_all();
    }
}
#endif

// Frees the job, and the memory its frames and encoder freed goes back to the system.
static void FreeJob(ClipJob *job) {
    delete job;
    GiveLargeBlocksBack();
}

static void Explain(char *why, size_t cap) { snprintf(why, cap, "%s", LastPictureProblem()); }

// Makes a GIF's palette from a few frames spread over the clip.
static void SamplePalette(ClipJob *job, Palette *palette) {
    ColourCounts counts;
    const int n = job->frames < kPaletteFrames ? job->frames : kPaletteFrames;
    const size_t pixels = (size_t)job->picture.width() * job->picture.height();
    for (int i = 0; i < n; i++) {
        DrawFrame(&job->renderer, &job->picture, (int)((long)i * job->frames / n), job->slot[0].data());
        CountColours(&counts, job->slot[0].data(), pixels);
    }
    MakePalette(counts, PALETTE_MAX - 1, palette);
}

ClipJob *StartClipJob(const ClipRequest &request, char *why, size_t cap) {
    ClipFormat format = ClipFormat::WebP;
    ClipFormatOf(request.path, &format);
    if (!MayWritePicture(request.path)) {
        Explain(why, cap);
        return nullptr;
    }
    KeepLargeBlocksInTheHeap();
    ClipJob *job = new ClipJob();
    job->request = request;
    job->frames = ClipFrameCount(request.seconds, request.fps);
    PlanClip(job->request, &job->picture);
    const int w = job->picture.width(), h = job->picture.height();
    if (!ClipSizeAllowed(format, request.path, w, h, why, cap)) {
        fprintf(stderr, "skin_picker: %s\n", why);
        FreeJob(job);
        return nullptr;
    }
    if (!OpenPictureRenderer(w, h, request.smooth, &job->renderer)) {
        snprintf(why, cap, "could not draw the clip's %d x %d pictures", w, h);
        FreeJob(job);
        return nullptr;
    }
    // A slot for each frame drawn ahead, and no more than the clip has frames.
    for (int i = 0; i < kSlots && i < job->frames; i++) job->slot[i].assign((size_t)w * h * 3, 0);
    if (!BeginNewFile(request.path, &job->file)) {
        Explain(why, cap);
        ClosePictureRenderer(&job->renderer);
        FreeJob(job);
        return nullptr;
    }
    Palette palette = {};
    if (format == ClipFormat::Gif) SamplePalette(job, &palette);
    job->encoder = BeginClip(format, job->file.f, w, h, request.fps, &palette);
    if (!job->encoder) {
        snprintf(why, cap, "cannot write '%s': the encoder did not start", request.path);
        fprintf(stderr, "skin_picker: %s\n", why);
        EndNewFile(&job->file, false);
        ClosePictureRenderer(&job->renderer);
        FreeJob(job);
        return nullptr;
    }
#ifndef __EMSCRIPTEN__
    job->thread = std::thread(Encode, job);
#endif
    return job;
}

// Waits for the encoder's thread and frees what the job holds; the file stays open.
static void Release(ClipJob *job) {
    if (job->thread.joinable()) job->thread.join();
    ClosePictureRenderer(&job->renderer);
}

// Hands the frame just drawn to the encoder: to its thread, or in a page to the encoder itself, here and now.
static void HandOver(ClipJob *job) {
#ifdef __EMSCRIPTEN__
    job->failed = job->failed || !AddClipFrame(job->encoder, job->slot[job->drawn % kSlots].data());
    job->drawn++;
    job->encoded++;
#else
    std::lock_guard<std::mutex> hold(job->lock);
    job->drawn++;
    job->queued++;
    job->changed.notify_all();
#endif
}

ClipProgress ContinueClipJob(ClipJob *job, int frames, bool wait, char *why, size_t cap) {
    for (int i = 0; i < frames && job->drawn < job->frames; i++) {
        {
            std::unique_lock<std::mutex> hold(job->lock);
            // The slot to draw in is free once the frame drawn kSlots before has been encoded.
            const auto room = [&] { return job->drawn - job->encoded < kSlots; };
            if (!room() && !wait) break;
            job->changed.wait(hold, room);
        }
        DrawFrame(&job->renderer, &job->picture, job->drawn, job->slot[job->drawn % kSlots].data());
        HandOver(job);
    }
    if (job->drawn < job->frames) return ClipProgress::Working;
    {
        std::unique_lock<std::mutex> hold(job->lock);
        if (job->encoded < job->frames && !wait) return ClipProgress::Working;
    }
    Release(job);
    bool written = !job->failed && EndClip(job->encoder);
    if (job->failed) DropClip(job->encoder);
    if (!written) WriteFailed(&job->file);
    const bool ok = EndNewFile(&job->file, written);
    if (!ok) Explain(why, cap);
    FreeJob(job);
    return ok ? ClipProgress::Written : ClipProgress::Failed;
}

int ClipFramesDrawn(const ClipJob *job) { return job->drawn; }

void CancelClipJob(ClipJob *job) {
    {
        std::lock_guard<std::mutex> hold(job->lock);
        job->cancelled = true;
        job->changed.notify_all();
    }
    Release(job);
    DropClip(job->encoder);
    EndNewFile(&job->file, false);
    FreeJob(job);
}

int WriteClipFile(const ClipRequest &request) {
    if (!MayWritePicture(request.path)) return 1;  // said before any drawing is done
    SetTraceLogLevel(LOG_ERROR);  // our own line says what failed; the names file's warning came before
    if (!OpenHiddenWindow("Skin Design Picker — clip")) {
        fprintf(stderr, "skin_picker: could not open a window to draw the clip in (no display?)\n");
        return 1;
    }
    char why[4400];
    ClipJob *job = StartClipJob(request, why, sizeof why);
    ClipProgress progress = job ? ClipProgress::Working : ClipProgress::Failed;
    while (progress == ClipProgress::Working) progress = ContinueClipJob(job, 1 << 30, true, why, sizeof why);
    CloseWindow();
    return progress == ClipProgress::Written ? 0 : 1;
}

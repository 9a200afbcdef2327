// The picker's colours, shared by the window and the contact sheet.
#pragma once

#include "raylib.h"

static const Color kBackground = {14, 12, 20, 255};
static const Color kSeparator = {40, 36, 55, 255};
static const Color kTitleText = {230, 225, 240, 255};
static const Color kHeaderText = {205, 195, 225, 225};
static const Color kLabelText = {160, 155, 180, 200};       // under a preview
static const Color kChipLabelText = {170, 165, 190, 200};   // under a crossed-out chip
static const Color kEmptyText = {110, 105, 130, 200};       // "(none yet)"
static const Color kPreviewDisc = {255, 255, 255, 7};
static const Color kChipDisc = {255, 255, 255, 6};
static const Color kStrike = {255, 60, 60, 200};            // the diagonal across a rejected drawing
static const Color kRejectHover = {255, 80, 80, 20};        // the disc under the pointer where a click rejects
static const Color kRejectHoverRim = {255, 90, 90, 220};    // and its outline
static const Color kRestoreHover = {120, 255, 120, 25};     // the disc under the pointer where a click restores
static const Color kRestoreHoverRim = {120, 255, 120, 220}; // and its outline
static const Color kRejectedText = {225, 140, 140, 225};    // "REJECTED" and "(rejected)"
static const Color kCounterText = {170, 120, 120, 220};     // "N / M rejected"
static const Color kBadge = {200, 30, 30, 255};             // a tally's count on a sheet's cell
static const Color kBadgeText = {255, 255, 255, 255};
static const Color kNoteMark = {250, 215, 120, 235};        // the mark on a noted variant's disc
static const Color kChangedMark = {255, 140, 60, 240};      // the mark on a variant whose drawing changed
static const Color kNoteText = {250, 225, 160, 235};        // a note under a description
static const Color kFieldBack = {10, 8, 18, 245};           // the note field's box
static const Color kFieldEdge = {250, 215, 120, 160};
static const Color kFieldText = {235, 230, 245, 255};

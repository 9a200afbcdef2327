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
static const Color kBadge = {200, 30, 30, 255};             // a tally's count on a sheet's cell
static const Color kBadgeText = {255, 255, 255, 255};

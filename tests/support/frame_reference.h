// Holds what the window shows against committed reference pictures.
//
// A frame is shrunk by averaging square blocks of window pixels (about 108 pixels across at
// every window shape) and compared pixel by pixel with tests/references/<name>.png. A pixel is
// off when one of its channels differs by more than `channel`; the frame matches when at most
// `offFraction` of its pixels are off. A design-unit move of 12 units shifts every edge by about
// two reference pixels, far past the default tolerance, while the rasteriser's rounding stays
// well inside it.
//
// With WEDDING_UPDATE_REFERENCES=1 in the environment the frame is written as the new reference
// instead (tools/update-references.sh does this for the whole set). On a mismatch the frame, the
// reference and a difference picture are written under <build>/reference-failures/.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/texture.h"

namespace wedding {

struct FrameTolerance {
  int channel = 48;
  double offFraction = 0.004;
};

// The window as it shows now: the frame is drawn, then read back (straight alpha, top row first).
eng::Image CurrentFrame();

// The block size that shrinks a window of `width` pixels to about 108 across.
int ReferenceBlock(int width);
// Averages blocks of `block` x `block` pixels; rows and columns past the last whole block drop.
eng::Image Shrink(const eng::Image& frame, int block);

// Compares the shrunk `frame` with the reference called `name` ("spa/1080x2340/02-foam-half").
::testing::AssertionResult MatchesReference(const eng::Image& frame, const std::string& name,
                                            FrameTolerance tolerance = {});

// True when this run writes references instead of comparing (WEDDING_UPDATE_REFERENCES=1): a
// test that compares a deliberately changed frame skips then, or it would write that frame.
bool UpdatingReferences();

// The folder part for a window: "1080x2340".
std::string ShapeName(int width, int height);

}  // namespace wedding

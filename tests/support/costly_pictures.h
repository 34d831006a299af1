#pragma once

#include <string>

namespace test {

// A grey progressive JPEG of `side` x `side` pixels, up to 882 scans that each hold nothing but runs of
// empty blocks: some forty bytes a scan, however large the picture.
std::string JpegOfEmptyScans(int side, int scans);

// An animation of `frames` frames of one pixel, black and white in turn, without the trailer that ends it.
std::string GifFrames(int frames);

}  // namespace test

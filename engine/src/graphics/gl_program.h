// The renderer's two shader programs: textured (one picture times vertex colour) and flat
// colour. Each samples at most one texture and has no branches, which keeps the per-pixel work
// small on a software rasteriser (Mesa llvmpipe runs every test, bot and screenshot).
#pragma once
#include <GLES2/gl2.h>

namespace eng::gl {

struct Program {
  GLuint id = 0;
  GLint scaleLoc = -1;  // design units -> clip space: clip = pos * scale + offset
  GLint offsetLoc = -1;
};

// Attribute slots bound before linking, shared by both programs.
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

struct Programs {
  Program textured;  // its sampler reads texture unit 0
  Program flat;
};

Programs buildPrograms();

}  // namespace eng::gl

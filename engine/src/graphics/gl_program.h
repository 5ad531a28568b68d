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

// Compiling and linking are handed to the driver at once; asking how they went waits for it
// (in a browser, a round trip to its GPU side), so the renderer asks only when it first draws,
// and the driver compiles while the first scene is built.
struct PendingProgram {
  GLuint program = 0, vs = 0, fs = 0;
};
struct PendingPrograms {
  PendingProgram textured, flat;
};

PendingPrograms startPrograms();
Programs finishPrograms(const PendingPrograms& pending);

}  // namespace eng::gl

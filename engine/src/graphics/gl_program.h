// The renderer's shader program. One program draws everything: each vertex names the texture
// unit its quad samples (or -1 for flat colour), so quads of several pictures and flat colour
// quads share one draw call.
#pragma once
#include <GLES2/gl2.h>

namespace eng::gl {

struct Program {
  GLuint id = 0;
  GLint scaleLoc = -1;   // design units -> clip space: clip = pos * scale + offset
  GLint offsetLoc = -1;
};

// Attribute slots bound before linking.
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2, kSlot = 3 };

// A program sampling `units` textures (units 0..units-1 are bound to its samplers).
Program buildBatchProgram(int units);

}  // namespace eng::gl

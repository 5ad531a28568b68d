// The renderer's two shader programs: textured (picture times vertex colour) and flat colour.
#pragma once
#include <GLES2/gl2.h>

namespace eng::gl {

struct Program {
  GLuint id = 0;
  GLint scaleLoc = -1;   // design units -> clip space: clip = pos * scale + offset
  GLint offsetLoc = -1;
  GLint samplerLoc = -1;
};

// Attribute slots bound before linking, shared by both programs.
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

Program buildTexturedProgram();
Program buildFlatProgram();

}  // namespace eng::gl

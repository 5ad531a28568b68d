/*
 * Holds the GLSL sources of two shader programs and builds each into a Program. Both go through
 * link, which compiles the two stages, fixes the attribute slots, links, and looks up the
 * uniforms. Compile and link errors go to the log and the Program is returned all the same. A GL
 * context must be current.
 */
#include "graphics/gl_program.h"

#include "engine/log.h"

namespace eng::gl {
namespace {

// link looks up the a_ and u_ names here as strings, so a rename must be made in both places.
const char* kTexturedVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_scale;
uniform vec2 u_offset;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
}
)";

// Colour is fine at mediump; texture coordinates keep full precision where the device has it,
// because mediump can be off by a texel or more across a large picture sheet.
const char* kTexturedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 v_texCoord;
#else
varying mediump vec2 v_texCoord;
#endif
varying vec4 v_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

const char* kFlatVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
uniform vec2 u_scale;
uniform vec2 u_offset;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
  v_color = a_color;
}
)";

const char* kFlatFragment = R"(
precision mediump float;
varying vec4 v_color;
void main() {
  gl_FragColor = v_color;
}
)";

GLuint compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // A longer message is cut to 511 characters plus the terminating zero.
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    logLine(LogLevel::Error, "renderer", "shader compile failed: %s", info);
  }
  return shader;
}

Program link(const char* vertex, const char* fragment) {
  Program p;
  p.id = glCreateProgram();
  GLuint vs = compile(GL_VERTEX_SHADER, vertex);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(p.id, vs);
  glAttachShader(p.id, fs);
  // Slots take effect at the next link, so binding must come before glLinkProgram.
  glBindAttribLocation(p.id, kPosition, "a_position");
  // The flat program has no a_texCoord; GL accepts binding a name the shader does not use.
  glBindAttribLocation(p.id, kTexCoord, "a_texCoord");
  glBindAttribLocation(p.id, kColor, "a_color");
  glLinkProgram(p.id);
  GLint ok = GL_FALSE;
  glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[512] = {};
    glGetProgramInfoLog(p.id, sizeof info, nullptr, info);
    logLine(LogLevel::Error, "renderer", "shader link failed: %s", info);
  }
  glDeleteShader(vs);  // the program keeps them alive
  glDeleteShader(fs);
  p.scaleLoc = glGetUniformLocation(p.id, "u_scale");
  p.offsetLoc = glGetUniformLocation(p.id, "u_offset");
  // The sampler (textured program only) reads unit 0 for the program's whole life.
  const GLint sampler = glGetUniformLocation(p.id, "u_texture");
  // The flat program has no u_texture, so it gets -1 and skips this. glUniform1i acts on the
  // program in use, so the textured program is left current afterwards.
  if (sampler >= 0) {
    glUseProgram(p.id);
    glUniform1i(sampler, 0);
  }
  return p;
}

}  // namespace

Program buildTexturedProgram() {
  return link(kTexturedVertex, kTexturedFragment);
}
Program buildFlatProgram() {
  return link(kFlatVertex, kFlatFragment);
}

}  // namespace eng::gl

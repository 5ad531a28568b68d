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
  return shader;
}

void logShader(GLuint shader) {
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return;
  char info[512] = {};
  glGetShaderInfoLog(shader, sizeof info, nullptr, info);
  logLine(LogLevel::Error, "renderer", "shader compile failed: %s", info);
}

// Compiles and links without asking how it went.
PendingProgram startLink(const char* vertex, const char* fragment) {
  PendingProgram p{glCreateProgram(), compile(GL_VERTEX_SHADER, vertex),
                   compile(GL_FRAGMENT_SHADER, fragment)};
  glAttachShader(p.program, p.vs);
  glAttachShader(p.program, p.fs);
  glBindAttribLocation(p.program, kPosition, "a_position");
  glBindAttribLocation(p.program, kTexCoord, "a_texCoord");
  glBindAttribLocation(p.program, kColor, "a_color");
  glLinkProgram(p.program);
  return p;
}

// The shaders' own logs say why a link failed, so they are read only then.
Program finishLink(const PendingProgram& pending) {
  GLint ok = GL_FALSE;
  glGetProgramiv(pending.program, GL_LINK_STATUS, &ok);
  if (!ok) {
    logShader(pending.vs);
    logShader(pending.fs);
    char info[512] = {};
    glGetProgramInfoLog(pending.program, sizeof info, nullptr, info);
    logLine(LogLevel::Error, "renderer", "shader link failed: %s", info);
  }
  glDeleteShader(pending.vs);  // the program keeps them alive
  glDeleteShader(pending.fs);
  Program p;
  p.id = pending.program;
  p.scaleLoc = glGetUniformLocation(p.id, "u_scale");
  p.offsetLoc = glGetUniformLocation(p.id, "u_offset");
  // The sampler (textured program only) reads unit 0 for the program's whole life.
  const GLint sampler = glGetUniformLocation(p.id, "u_texture");
  if (sampler >= 0) {
    glUseProgram(p.id);
    glUniform1i(sampler, 0);
  }
  return p;
}

}  // namespace

PendingPrograms startPrograms() {
  return {startLink(kTexturedVertex, kTexturedFragment), startLink(kFlatVertex, kFlatFragment)};
}

Programs finishPrograms(const PendingPrograms& pending) {
  return {finishLink(pending.textured), finishLink(pending.flat)};
}

}  // namespace eng::gl

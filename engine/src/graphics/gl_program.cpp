#include "graphics/gl_program.h"

#include <string>

#include "engine/log.h"

namespace eng::gl {
namespace {

const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_slot;
uniform vec2 u_scale;
uniform vec2 u_offset;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_slot;
void main() {
  gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
  v_slot = a_slot;
}
)";

// GLSL ES 1.00 indexes sampler arrays only with constants, so the slot picks its sampler
// through a chain of comparisons (the same for every pixel of a quad).
std::string fragmentSource(int units) {
  std::string s =
      "precision mediump float;\n"
      "uniform sampler2D u_textures[" + std::to_string(units) + "];\n"
      "varying vec2 v_texCoord;\nvarying vec4 v_color;\nvarying float v_slot;\n"
      "void main() {\n"
      "  if (v_slot < -0.5) { gl_FragColor = v_color; return; }\n"
      "  vec4 texel;\n";
  for (int i = 0; i < units; ++i) {
    s += i == 0 ? "  if" : "  else if";
    s += " (v_slot < " + std::to_string(i) + ".5) texel = texture2D(u_textures[" +
         std::to_string(i) + "], v_texCoord);\n";
  }
  s += "  else texel = vec4(0.0);\n  gl_FragColor = texel * v_color;\n}\n";
  return s;
}

GLuint compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    logLine(LogLevel::Error, "renderer", "shader compile failed: %s", info);
  }
  return shader;
}

}  // namespace

Program buildBatchProgram(int units) {
  Program p;
  p.id = glCreateProgram();
  const std::string fragment = fragmentSource(units);
  GLuint vs = compile(GL_VERTEX_SHADER, kVertex);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment.c_str());
  glAttachShader(p.id, vs);
  glAttachShader(p.id, fs);
  glBindAttribLocation(p.id, kPosition, "a_position");
  glBindAttribLocation(p.id, kTexCoord, "a_texCoord");
  glBindAttribLocation(p.id, kColor, "a_color");
  glBindAttribLocation(p.id, kSlot, "a_slot");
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
  glUseProgram(p.id);
  for (int i = 0; i < units; ++i) {
    const std::string name = "u_textures[" + std::to_string(i) + "]";
    glUniform1i(glGetUniformLocation(p.id, name.c_str()), i);
  }
  return p;
}

}  // namespace eng::gl

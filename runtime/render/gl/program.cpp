/*
 * Builds a GLSL program from two sources and sets its uniforms by name. The constructor either
 * leaves a linked program or throws with GL's log, after deleting the objects it made. Setters go
 * through Location, which remembers each answer; they write to the program in use, so Use must
 * come first.
 */
#include "runtime/render/gl/program.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace crumple::gl {
namespace {

// The reported length includes the closing zero and is 0 when there is no log; the buffer of at
// least one zeroed char then yields an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint CompileStage(const std::string& name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader \"" + name + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log);
    }
    return shader;
}

}  // namespace

Program::Program(std::string name, const char* vertexSource, const char* fragmentSource) : name_(std::move(name)) {
    GLuint vs = CompileStage(name_, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = CompileStage(name_, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the vertex shader is
        // deleted here.
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(id_, true);
        glDeleteProgram(id_);
        throw std::runtime_error("shader program \"" + name_ + "\" does not link: " + log);
    }
}

Program::~Program() { glDeleteProgram(id_); }

namespace {

// Negative input is cut to 0, as a fractional power of it would be NaN. For example 0.5 becomes
// about 0.218.
float ToLinear(float v) { return std::pow(std::max(v, 0.0f), 2.2f); }

}  // namespace

void Program::SetLinearRgb(const char* uniform, Color c, float scale) {
    glUniform3f(Location(uniform), ToLinear(c.r) * scale, ToLinear(c.g) * scale, ToLinear(c.b) * scale);
}

// Alpha is coverage, not a colour, so it is passed on unconverted.
void Program::SetLinearRgba(const char* uniform, Color c) {
    glUniform4f(Location(uniform), ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a);
}

GLint Program::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    GLint location = glGetUniformLocation(id_, uniform);
    // A name the program does not use gives -1, which is stored too; GL silently ignores writes to
    // location -1.
    locations_.emplace(uniform, location);
    return location;
}

}  // namespace crumple::gl

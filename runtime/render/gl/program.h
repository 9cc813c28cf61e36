#pragma once
// A linked GLSL program with its uniform locations looked up once by name.
#include <string>
#include <unordered_map>

#include "platform/math.h"
#include "platform/render/matrix.h"
#include "runtime/render/gl/gl.h"

namespace crumple::gl {

class Program {
public:
    // Throws std::runtime_error with the compiler's log, naming the program.
    Program(std::string name, const char* vertexSource, const char* fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Location(const char* uniform);

    void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
    void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
    void Set(const char* uniform, Vector2 v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, Vector3 v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, Vector4 v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
    // Game colours are sRGB; lighting works in linear light, so they are converted here.
    // `scale` (a light's intensity) multiplies the linear value.
    void SetLinearRgb(const char* uniform, Color c, float scale = 1);
    void SetLinearRgba(const char* uniform, Color c);
    void Set(const char* uniform, const Matrix4x4& m) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.data()); }

private:
    std::string name_;
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace crumple::gl

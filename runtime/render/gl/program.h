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
    void SetRgb(const char* uniform, Color c) { glUniform3f(Location(uniform), c.r, c.g, c.b); }
    void SetRgba(const char* uniform, Color c) { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
    void Set(const char* uniform, const Matrix4x4& m) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.data()); }

private:
    std::string name_;
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace crumple::gl

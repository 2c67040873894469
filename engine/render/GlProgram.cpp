/*
 * Compiles a vertex and a fragment source, links them and returns the program's name, which the
 * caller then owns. Compile and Link both pass their result through Check, which turns a failed
 * status into an exception.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Throws with the driver's log when the shader or program did not come out right (it is deleted).
template <class Status, class Log, class Delete>
void Check(GLuint object, GLenum status, Status getStatus, Log getLog, Delete erase, const char* what) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return;
    // Zero-filled so it is a valid string even if no log is written; a longer log is cut to 1023
    // characters. It has to be read before the object is erased.
    char log[1024] = {};
    getLog(object, sizeof log, nullptr, log);
    erase(object);
    throw std::runtime_error(std::string(what) + log);
}

unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, "a shader does not compile: ");
    return shader;
}

}  // namespace

unsigned GlProgram::Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // A shader deleted while attached lives on until its program goes. Doing this before the link
    // check frees both shaders on a failed link too.
    glDeleteShader(v);
    glDeleteShader(f);
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
          "a shader program does not link: ");
    return program;
}

}  // namespace engine

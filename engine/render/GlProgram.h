#pragma once
// GlProgram: a shader program of the window's renderer linked from its vertex and fragment sources;
// a source that does not compile or a program that does not link throws std::runtime_error with
// the driver's log. Needs a current GL context.
namespace engine {

class GlProgram {
public:
    static unsigned Link(const char* vertex, const char* fragment);
};

}  // namespace engine

/*
 * Starts a program from a grandchild process and waits only for the short-lived child between
 * them.
 */
#include "runtime/core/spawn.h"

#include <sys/wait.h>
#include <unistd.h>

namespace crumple {

bool SpawnDetached(const char* program, const std::string& argument) {
    pid_t pid = fork();
    if (pid == 0) {
        if (fork() == 0) execlp(program, program, argument.c_str(), static_cast<char*>(nullptr));
        // Also ends the grandchild if execlp fails, so no second copy of the game runs on.
        _exit(0);
    }
    if (pid < 0) return false;
    waitpid(pid, nullptr, 0);
    return true;
}

}  // namespace crumple

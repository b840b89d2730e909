/*
 * Points descriptor 2 at /dev/null while the guard lives, keeping a close-on-exec duplicate of the
 * original so the destructor can restore it. stderr is flushed before each switch, so buffered
 * text goes where it was meant to.
 */
#include "media/platform/openal/Standard_Error_Silence.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

TStandard_Error_Silence::TStandard_Error_Silence() {
    std::fflush(stderr);
    const int null_device = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_device < 0) return;
    Saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (Saved >= 0 && dup2(null_device, STDERR_FILENO) < 0) {
        close(Saved);
        Saved = -1;
    }
    close(null_device);
}

TStandard_Error_Silence::~TStandard_Error_Silence() {
    if (Saved < 0) return;
    std::fflush(stderr);
    dup2(Saved, STDERR_FILENO);
    close(Saved);
}

#include "StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int StandardStreams::reopenClosed()
{
    static const int flags[] = {INPUT, OUTPUT, ERROR};
    int closed = 0;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closed |= flags[fd];
        // open takes the lowest free descriptor, which is this one: the
        // lower ones are open by now.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != fd && opened >= 0)
            close(opened);
    }
    return closed;
}

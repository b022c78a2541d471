// The second process of the clipboard tests, on the X11 display:
//   PixoriaX11ClipboardPeer paste SEED  waits for the seed's text on the clipboard, then prints
//                                       the clipboard's description;
//   PixoriaX11ClipboardPeer copy SEED   puts the seed's content on the clipboard, prints "ready"
//                                       and keeps it there until its standard input ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "CX11Backend.h"
#include "ClipboardPeerContent.h"

int main(int argc, char** argv)
{
    if(argc != 3 || (std::strcmp(argv[1], "paste") != 0 && std::strcmp(argv[1], "copy") != 0))
    {
        std::fprintf(stderr, "usage: %s paste|copy SEED\n", argv[0]);
        return 2;
    }
    const int seed = std::atoi(argv[2]);
    if(!PixoriaLib::Backend::SelectDisplayBackend("x11"))
    {
        std::fprintf(stderr, "no X display\n");
        return 3;
    }
    if(std::strcmp(argv[1], "copy") == 0)
    {
        if(!ClipboardPeer::Copy(seed))
        {
            return 4;
        }
        std::printf("ready\n");
        std::fflush(stdout);
        char buffer[256];
        while(::read(0, buffer, sizeof(buffer)) > 0)
        {
        }
        return 0;
    }
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while(!ClipboardPeer::HasSampleText(seed) && GetTickCount64() < deadline)
    {
        Sleep(10);
    }
    std::fputs(ClipboardPeer::Describe().c_str(), stdout);
    return 0;
}

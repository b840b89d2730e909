#pragma once
// A compile of a large galaxy makes hundreds of thousands of small objects;
// on kernels that give huge pages only where asked (the usual "madvise"
// setting), a fifth of such a compile went to faulting in the heap 4 KB at a
// time. The C library asks for huge pages for its heap only when told so as
// the process starts, so the program starts itself again, once, with that
// setting added to its environment.

#include <string>
#include <string_view>

// What the kernel does with huge pages, as its setting reads.
enum class THuge_Page_Mode { Unavailable, Always, On_Request, Never };
THuge_Page_Mode Huge_Page_Mode_Of(std::string_view Setting);

// The environment value that adds the huge-page heap to Current (the
// variable's value, or null when unset); empty when Current already decides
// the heap's pages itself.
std::string Huge_Page_Tunables(const char* Current);

// True when a run with these arguments is worth a new start: the window
// (it may compile any map) and command-line compiles of large maps (below
// about 16 MB a compile takes a few tens of milliseconds, what a new start
// costs).
bool Run_Wants_Huge_Page_Heap(int Argc, char** Argv);

// Runs the program again (same arguments, same executable) with the C
// library's heap on huge pages, when the kernel gives them only on request
// and this process was not started that way. Returns when the process goes
// on as it is: nothing to change, or the new start failed. Call it first
// thing in main, before any thread or window exists.
void Restart_With_Huge_Page_Heap(char** Argv);

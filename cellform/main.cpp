#include "cellform/program.h"
#include "console/terminal/terminal_guard.h"

int main() { return console::RunInTerminal("cellform", cellform::RunProgram); }

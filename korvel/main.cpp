#include "console/terminal/terminal_guard.h"
#include "korvel/control/program.h"

int main() { return console::RunInTerminal("korvel3", korvel::RunProgram); }

// SPDX-License-Identifier: GPL-3.0-or-later
// Saves its second argument to the file named by its first, as the game
// saves; the file test traces its system calls. Exit code 0 on success.
#include "engine/persist/datei.h"

int main(int argc, char *argv[]) { return argc == 3 && keltosar::atomarSchreiben(argv[1], argv[2]) ? 0 : 1; }

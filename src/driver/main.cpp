// SPDX-License-Identifier: GPL-3.0-or-later
// keltosar-driver SCENARIO.json: runs one scenario without a window and
// prints the result as JSON.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "driver/ordnerpruefung.h"
#include "driver/szenario.h"

int main(int argc, char **argv) {
    // What a killed program left in a folder: a JSON report, and exit code 1
    // when a file of the game there is damaged.
    if (argc == 3 && std::string_view(argv[1]) == "--ordner-pruefen") {
        try {
            bool beschaedigt = false;
            std::cout << keltosar::driver::ordnerPruefen(argv[2], beschaedigt) << "\n";
            return beschaedigt ? 1 : 0;
        } catch (const std::exception &e) {
            std::cerr << "keltosar-driver: " << argv[2] << ": " << e.what() << "\n";
            return 2;
        }
    }
    if (argc != 2) {
        std::cerr << "usage: keltosar-driver SCENARIO.json\n       keltosar-driver --ordner-pruefen FOLDER\n";
        return 2;
    }
    try {
        std::ifstream datei(argv[1], std::ios::binary);
        if (!datei) {
            std::cerr << "keltosar-driver: " << argv[1] << ": cannot open the file\n";
            return 1;
        }
        std::ostringstream inhalt;
        inhalt << datei.rdbuf();
        if (datei.bad()) {
            std::cerr << "keltosar-driver: " << argv[1] << ": cannot read the file\n";
            return 1;
        }
        std::cout << keltosar::driver::ausgabeText(keltosar::driver::szenarioAusfuehren(inhalt.str()));
        std::cout.flush();
        return std::cout ? 0 : 1;
    } catch (const std::exception &e) {
        std::cerr << "keltosar-driver: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
}

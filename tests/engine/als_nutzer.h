// SPDX-License-Identifier: GPL-3.0-or-later
// Permission faults only show for an ordinary user: root reads and writes
// everything. These sessions and many CI runners are root, so a check that
// needs an ordinary user runs in a child process that gives root up first.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace keltosar::test {

// Runs the check with the rights of an ordinary user: directly when the tests
// are not root, else in a child as "nobody". The check returns "" when it
// held, else what went wrong; nullopt when no ordinary user could be had.
// The child cannot report through GoogleTest, so the caller compares the
// returned text and looks at the files afterwards.
inline std::optional<std::string> alsNutzer(const std::function<std::string()> &pruefung) {
    const auto sicher = [&]() -> std::string {
        try {
            return pruefung();
        } catch (const std::exception &e) {
            return std::string("the check threw: ") + e.what();
        } catch (...) {
            return "the check threw";
        }
    };
    if (::geteuid() != 0) return sicher();

    constexpr int kKeinNutzer = 77;
    int rohr[2];
    if (::pipe(rohr) != 0) return std::nullopt;
    const pid_t kind = ::fork();
    if (kind < 0) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        return std::nullopt;
    }
    if (kind == 0) {
        ::close(rohr[0]);
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(kKeinNutzer);
        const std::string ergebnis = sicher();
        std::size_t geschrieben = 0;
        while (geschrieben < ergebnis.size()) {
            const ssize_t n = ::write(rohr[1], ergebnis.data() + geschrieben, ergebnis.size() - geschrieben);
            if (n <= 0) break;
            geschrieben += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(rohr[1]);
    std::string ergebnis;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        ergebnis.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kKeinNutzer) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the check did not finish (status " + std::to_string(status) + ")";
    return ergebnis;
}

}  // namespace keltosar::test

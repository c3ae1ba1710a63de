// hui-demo: a host for the library on the in-memory fake host.
//
//   hui-demo [--policies FILE] page NAME     mount a settings page, print its tree
//   hui-demo [--policies FILE] render FILE   render a JSON page, print its tree
//   hui-demo [--policies FILE] search WORDS  search the settings pages
//   hui-demo [--policies FILE] panel NAME    open a meeting-window panel (overview)
//   hui-demo [--policies FILE] [-i]          read commands from standard input
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include <hUI/print_escape.h>

#include "demo_host.h"
#include "demo_input.h"
#include "demo_policies.h"
#include "demo_session.h"

namespace {

void Usage(std::ostream& out) {
    out << "usage: hui-demo [--policies FILE] [page NAME | render FILE | search WORDS... | panel NAME | -i]\n"
           "  --policies FILE  seed policies first: {\"<id>\": true|int|\"text\", \"<id>\": {\"value\": ..., \"locked\": true}}\n"
           "  no command or -i reads commands from standard input:\n";
    hui_demo::DemoSession::PrintHelp(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<hui_demo::PolicySeed> seeds;
    if (args.size() >= 1 && args[0] == "--policies") {
        if (args.size() < 2) {
            Usage(std::cerr);
            return 2;
        }
        std::string text, error;
        if (hui_demo::ReadBoundedFile(args[1], hui_demo::kMaxPolicyFileBytes, &text, &error) !=
            hui_demo::FileRead::kOk) {
            std::cerr << "hui-demo: " << error << "\n";
            return 2;
        }
        if (!hui_demo::ParsePolicies(text, &seeds, &error)) {
            std::cerr << "hui-demo: " << hui::EscapeForPrint(args[1]) << ": " << hui::EscapeForPrint(error) << "\n";
            return 2;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (!args.empty() && (args[0] == "-h" || args[0] == "--help" || args[0] == "help")) {
        Usage(std::cout);
        return 0;
    }

    const std::string command = args.empty() ? "-i" : args[0];
    std::string operand;
    for (std::size_t i = 1; i < args.size(); ++i) operand += (i > 1 ? " " : "") + args[i];
    const bool oneShot = command == "page" || command == "render" || command == "search" || command == "panel";
    if ((oneShot && operand.empty()) || (!oneShot && (command != "-i" || args.size() > 1))) {
        Usage(std::cerr);
        return 2;
    }

    hui_demo::DemoHost host(std::cout);
    host.Seed(seeds);
    host.Start();
    // In a walk, errors belong in the transcript.
    hui_demo::DemoSession session(host, std::cout, oneShot ? std::cerr : std::cout);
    if (command == "page") return session.ShowPage(operand);
    if (command == "render") return session.Render(operand);
    if (command == "search") return session.Search(operand);
    if (command == "panel") return session.ShowPanel(operand);
    const bool tty = isatty(STDIN_FILENO) != 0;
    return session.RunInteractive(std::cin, tty, !tty);
}

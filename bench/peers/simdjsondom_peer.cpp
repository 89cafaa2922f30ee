// Peer of the structured-value benchmark: parses the JSON file named by its
// argument with simdjson's DOM parser and prints the seconds the parse took
// (the best of three), then the peak resident bytes the parse added.
#include <simdjson.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

long long residentBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = field;
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size())) * 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    simdjson::padded_string text;
    if (simdjson::padded_string::load(argv[1]).get(text))
        return 1;
    std::ofstream("/proc/self/clear_refs") << "5";
    const long long before = residentBytes("VmRSS:");
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        simdjson::dom::parser parser;
        const auto start = std::chrono::steady_clock::now();
        simdjson::dom::element root;
        if (parser.parse(text).get(root))
            return 1;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = run == 0 ? seconds : std::min(best, seconds);
    }
    std::printf("%.6f\n%lld\n", best, residentBytes("VmHWM:") - before);
    return 0;
}

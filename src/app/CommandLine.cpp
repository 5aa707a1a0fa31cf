/*
 * Turns argv into a CommandLine in one pass from left to right and holds the help text. An option
 * sets a flag, picks a mode or takes the next argument as its value; when one is repeated, the
 * last one wins. The first problem fills error and ends the scan. Nothing is printed here and the
 * process is not ended, so the caller has to look at help and error before using the other fields.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <string_view>

namespace app {

// Returns a string literal, which lives as long as the program and must not be freed. The text is
// not tied to Parse, so a new option has to be added in both places.
const char* CommandLine::Usage() {
  return "usage: bubbles [--headless] [--script FILE] [--data-dir DIR] [--shots DIR]\n"
         "               [--size WIDTHxHEIGHT] [--frames N] [--seed N]\n"
         "               [--compiled | --interpreted] [--editor] [--level-dir DIR] [--window]\n"
         "               [--prefs-log FILE] [--debug]\n"
         "  --headless      draw into memory, no window, no sound device\n"
         "  --script FILE   run a scenario script on the manual clock, then quit\n"
         "  --data-dir DIR  where the player's progress is kept (default $XDG_DATA_HOME/bubbles)\n"
         "  --shots DIR     where the script's screenshots go (default .)\n"
         "  --size WxH      window size in pixels (default: the last size the player chose, else\n"
         "                  the largest 750:1334 window that fits the display)\n"
         "  --window        keep the real window while a script runs (scripts run headless otherwise)\n"
         "  --frames N      quit after N frames\n"
         "  --seed N        seed every level's random draws with N (launcher colours), for\n"
         "                  scenarios that must replay the same; by default each level takes\n"
         "                  its seed from the clock\n"
         "  --compiled      run the game library as compiled (overrides the settings)\n"
         "  --interpreted   load the game library from its signed bytes (overrides the settings)\n"
         "  --editor        the level authors' build: the login screen offers the level editor\n"
         "  --level-dir DIR the level folder the editor saves into and the game reads first\n"
         "                  (default: the checkout's assets)\n"
         "  --prefs-log FILE  append every change asked of the stored progress to FILE, one line\n"
         "                  each (crash tests compare the store with it)\n"
         "  --debug         the developers' tools: the engine log, its viewer (the Log button) and\n"
         "                  the hall's test panel (a player's game has none of them)\n";
}

// Starts at 1 because argv[0] is the program's name. Options that are not given keep the defaults
// from the struct.
CommandLine CommandLine::Parse(int argc, char** argv) {
  CommandLine c;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Moves the shared index i forward, so the loop does not read the value as an option. With no
    // argument left it sets error and leaves out unchanged.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        c.error = std::string(a) + " needs a value";
        return;
      }
      out = argv[++i];
    };
    if (a == "--headless") c.headless = true;
    else if (a == "--window") c.window = true;
    else if (a == "--help" || a == "-h") c.help = true;
    else if (a == "--script") value(c.script);
    else if (a == "--editor") c.editor = true;
    else if (a == "--debug") c.debug = true;
    else if (a == "--level-dir") value(c.levelDir);
    else if (a == "--compiled") c.assemblyMode = 0;
    else if (a == "--interpreted") c.assemblyMode = 1;
    else if (a == "--data-dir") value(c.dataDir);
    else if (a == "--shots") value(c.shots);
    else if (a == "--prefs-log") value(c.prefsLog);
    else if (a == "--frames") {
      std::string v;
      value(v);
      c.frames = std::atoi(v.c_str());
    } else if (a == "--seed") {
      std::string v;
      value(v);
      char* end = nullptr;
      unsigned long n = v.empty() ? 0 : std::strtoul(v.c_str(), &end, 10);
      // The empty test comes first because end is still null then. "12x" leaves end on the x and
      // is refused, and 4294967296 is one above the limit.
      if (v.empty() || *end != '\0' || n > 0xFFFFFFFFul) c.error = "--seed wants a whole number from 0 to 4294967295";
      else c.seed = static_cast<uint32_t>(n);
    } else if (a == "--size") {
      std::string v;
      value(v);
      // "720x1280" splits at index 3 into 720 and 1280. Text without an x leaves both at 0, which
      // the minimum of 100 then refuses.
      auto x = v.find('x');
      int w = x == std::string::npos ? 0 : std::atoi(v.substr(0, x).c_str());
      int h = x == std::string::npos ? 0 : std::atoi(v.substr(x + 1).c_str());
      if (w < 100 || h < 100) c.error = "--size wants WIDTHxHEIGHT, for example 720x1280";
      else {
        c.width = w;
        c.height = h;
        // Tells a typed 720x1280 from the defaults, which are the same numbers.
        c.sizeGiven = true;
      }
    } else {
      c.error = "unknown option " + std::string(a);
    }
    // Stopping here keeps a later argument from replacing the first message.
    if (!c.error.empty()) break;
  }
  return c;
}

}  // namespace app

// crumple: the game's executable. Parses the command line and runs the game.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>

#include "app/automation/script_runner.h"
#include "app/boot/content_folder.h"
#include "app/calibrate/trial_calibration.h"
#include "app/boot/data_check.h"
#include "app/boot/game_boot.h"
#include "app/crumple/whole_number_check.h"
#include "build_info.h"
#include "platform/log.h"
#include "platform/render/screen_capture.h"

namespace {

constexpr const char* kDescription =
    "crumple - a car-crash sandbox game: drive, drift, jump, crash and wreck 30 cars.";

// Parses the options, then takes the first mode that applies: version, data check, calibration or
// play. CLI11 writes the values straight into the option structs, so an option left out keeps the
// struct's default. Bad arguments, an unusable script and a missing content folder return 2;
// exceptions not caught here reach main and give 1.
int Play(int argc, char** argv) {
    crumple::BootOptions options;
    CLI::App cli(kDescription, "crumple");
    bool showVersion = false;
    cli.add_flag("--version", showVersion, "Print the version and exit");
    cli.add_option("--data-dir", options.dataDir,
                   "Folder for the save, settings and log (default: $XDG_DATA_HOME/crumple, "
                   "else ~/.local/share/crumple)");
    cli.add_flag("--headless", options.headless,
                 "Run without a window or sound, with a fixed step per frame");
    // Without this option the value stays empty, which means no limit; 0 is refused.
    cli.add_option("--frames", options.frames, "Stop after N frames")
        ->check(crumple::WholeNumberIn<long>(1, std::numeric_limits<long>::max()));
    // Zero is refused because BootOptions uses it to mean a seed from the clock.
    cli.add_option("--seed", options.seed, "Seed of the random source, 1 or more (default: from the clock)")
        ->check(crumple::WholeNumberIn<std::uint32_t>(1, std::numeric_limits<std::uint32_t>::max()));
    cli.add_option("--log-level", options.logLevel, "debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    std::string screenshot;
    // The excluded option is looked up by name at this point, so --headless has to be added before
    // this one. The same holds for --script and --draw-every below.
    cli.add_option("--screenshot", screenshot,
                   "Write a PNG of the last frame to FILE before exiting (needs the window; use with --frames)")
        ->excludes("--headless");
    // A path that does not exist already fails while parsing, before any game object is made.
    cli.add_option("--script", options.script,
                   "Run an automation script (one command a line; see docs/automation.md) with a fixed step "
                   "per frame, so it repeats exactly; exit 0 when it runs through, 1 when a line fails, 2 "
                   "when it cannot be read")
        ->check(CLI::ExistingFile);
    cli.add_option("--draw-every", options.drawEvery,
                   "With --script in a window: draw one frame in N (and each frame a screenshot takes) and "
                   "run as fast as the machine allows, for picture runs nobody watches")
        ->check(crumple::WholeNumberIn<int>(1, 1000))
        ->needs("--script")
        ->excludes("--headless");
    cli.add_option("--content-dir", options.contentDir,
                   "Folder of the game's content (default: share/crumple beside the installed game's bin/, "
                   "else the source tree's data/)");
    cli.add_flag("--offline", options.offline,
                 "Play as a device without network: every ad and online path takes its no-network way");
    cli.add_option("--lang", options.language,
                   "Language code, e.g. en or ru (default: from LANGUAGE, LC_ALL, LC_MESSAGES, LANG)");
    std::string checkDir;
    // The folder may be left out, so an empty checkDir does not tell whether the option was given.
    // The pointer is kept to ask for its count later.
    CLI::Option* checkData =
        cli.add_option("--check-data", checkDir,
                       "Check every scene, layout and template of a content folder (default: the game's own) "
                       "and print each issue with its file, object, component and field; exit 1 on any")
            ->expected(0, 1);
    crumple::CalibrationOptions calibration;
    bool calibrating = false;
    // Kept so the options below can require it; using one of them without --calibrate-trials is a
    // parse error.
    CLI::Option* calibrate =
        cli.add_flag("--calibrate-trials", calibrating,
                     "Drive every trial headless with the autopilot, in the starting car plain and fully "
                     "upgraded, and print the times and the limits they give; exit 1 when one is not finished");
    cli.add_flag("--check", calibration.check,
                 "With --calibrate-trials: also fail on a trial whose plain time is over Mission_Time2 or whose "
                 "upgraded time is over Mission_Time3")
        ->needs(calibrate);
    cli.add_option("--write", calibration.write,
                   "With --calibrate-trials: update this limits file (tools/trials/limits.json) with the results")
        ->needs(calibrate);
    // The comma splits one argument into several names, so "City,CRASHARENA1" selects two maps.
    cli.add_option("--maps", calibration.maps, "With --calibrate-trials: only these maps (default: all four)")
        ->delimiter(',')
        ->needs(calibrate);
    cli.add_option("--trials", calibration.trials, "With --calibrate-trials: only these trial numbers")
        ->delimiter(',')
        ->needs(calibrate);
    // The lower bound matters: the trial selection takes a remainder by this number, and zero
    // would divide by zero. It has no effect when --trials lists numbers.
    cli.add_option("--sample", calibration.sample, "With --calibrate-trials: trial 1 and every N-th after it")
        ->check(crumple::WholeNumberIn<int>(1, 1000))
        ->needs(calibrate);
    // CallForHelp is itself a ParseError in CLI11, so it must be caught first. Otherwise asking
    // for help would print an error and return 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "crumple: " << e.what() << "\nRun 'crumple --help' for the options.\n";
        return 2;
    }
    // Reached only after a successful parse, so a bad value elsewhere on the command line is
    // reported instead of the version.
    if (showVersion) {
        std::cout << "crumple " << CRUMPLE_VERSION << '\n';
        return 0;
    }

    // Needs no GameBoot, so the data folder is not taken. A folder given with the option is used
    // as it stands; only the default goes through Resolve. This mode wins when calibration is
    // asked for as well.
    if (checkData->count()) {
        try {
            return crumple::CheckData(checkDir.empty() ? crumple::ContentFolder::Resolve(options.contentDir) : checkDir,
                                      std::cout);
        } catch (const crumple::ContentFolderError& e) {
            std::cerr << "crumple: " << e.what() << '\n';
            return 2;
        }
    }

    // CalibrateTrials expects a folder that is already resolved. Doing it here lets a missing
    // folder return 2, while 1 is left for trials that failed.
    if (calibrating) {
        try {
            calibration.contentDir = crumple::ContentFolder::Resolve(options.contentDir);
        } catch (const crumple::ContentFolderError& e) {
            std::cerr << "crumple: " << e.what() << '\n';
            return 2;
        }
        return crumple::CalibrateTrials(calibration, std::cout);
    }

    // A headless run without a script has nobody to answer the consent question.
    options.unattended = options.headless && options.script.empty();
    // Declared outside the try block so the game outlives it. Only the construction is guarded
    // here; what Start or Run throws, such as a data folder in use, goes on to main.
    std::unique_ptr<crumple::GameBoot> game;
    try {
        game = std::make_unique<crumple::GameBoot>(options);  // a malformed script fails before the game starts
    } catch (const crumple::ScriptError& e) {
        // A file that cannot be read is named by the message; a malformed line needs the file.
        std::cerr << "crumple: " << (e.line() > 0 ? options.script + ": " : "") << e.what() << '\n';
        return 2;
    } catch (const crumple::ContentFolderError& e) {
        std::cerr << "crumple: " << e.what() << '\n';
        return 2;
    }
    game->Start();
    int code = game->Run();
    // Captured after the last frame but while the game object still exists. A failed capture
    // returns 1 in place of the code from Run.
    std::string error;
    if (!screenshot.empty() && !crumple::ScreenCapture::CaptureToFile(screenshot, &error)) {
        std::cerr << "crumple: --screenshot " << screenshot << ": " << error << '\n';
        return 1;
    }
    return code;
}

}  // namespace

// Every failure ends here with a message and an exit code, never as an uncaught exception.
int main(int argc, char** argv) {
    // bad_alloc derives from std::exception, so its handler has to come first to be reached. By
    // the time a handler prints, the stack has unwound and a game created in Play has been
    // destroyed.
    try {
        return Play(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "crumple: out of memory\n";
    } catch (const std::exception& e) {
        std::cerr << "crumple: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "crumple: stopped by an unexpected error\n";
    }
    // Shared by all three handlers, so a run that ends in an exception returns 1, apart from the
    // cases Play turns into 2 itself.
    return 1;
}


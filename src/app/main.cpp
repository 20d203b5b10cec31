/*
 * Runs the program: once the command line is read, it completes the run options, opens the window
 * host, starts the game and hands control to the host's loop until that returns.
 */
#include "engine/host/WindowHost.h"
#include "engine/storage/DataFolder.h"
#include "scenes/Game.h"
#include "scenes/loading/LoadingScreens.h"

#include <random>

int main(int argc, char** argv) {
    using namespace pindra;

    scenes::LaunchOptions options;
    const CommandLine commandLine{
        .program = "pindra",
        .summary = "Tap the screws out of the plates and into the boxes of their colour.",
        .options = options.SharedOptions(),
        .furtherHelp = "\nThe data folder is $XDG_DATA_HOME/pindra unless another is given.\n",
    };

    return commandLine.Run(argc, argv, [&] {
        options.run.seed = std::random_device()();
        // An explicitly given folder wins; the user's default fills in only an empty one.
        if (options.run.dataFolder.empty())
            options.run.dataFolder = DataFolder::UserDefault();

        WindowHost host(options.run, scenes::GameName, options.size, scenes::BootLaunchScreen());
        scenes::StartGame(options);
        host.Run();
        return 0;
    });
}

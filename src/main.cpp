#include "utils/config.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Json profile = load_profile();
    const auto mappings = mappings_from_profile(profile);
    QTextStream(stdout) << "Korvane: " << mappings.size() << " mapping(s) in " << PROFILE_PATH() << "\n";
    return 0;
}

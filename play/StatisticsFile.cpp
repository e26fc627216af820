#include "StatisticsFile.h"

#include <iostream>

StatisticsFile::StatisticsFile(const std::string& path, DataFile::Rename rename) : file(path, std::move(rename))
{
}

std::string StatisticsFile::defaultPath()
{
    return DataFile::userFolder() + "/statistics";
}

Statistics StatisticsFile::load()
{
    Statistics statistics;
    std::string text;
    const DataFile::ReadResult result = file.read(text);
    if (result == DataFile::MISSING || (result == DataFile::READ && statistics.fromText(text)))
        return statistics;
    const std::string aside = file.setAside();
    damagedInPlace = aside.empty();
    std::cerr << "rungle: the statistics file " << file.path() << " is damaged or unreadable; counting starts afresh"
              << (aside.empty() ? " and the file is left as it is" : " and the file is kept as " + aside)
              << std::endl;
    return statistics;
}

bool StatisticsFile::save(const Statistics& statistics)
{
    if (damagedInPlace) {
        damagedInPlace = file.exists() && file.setAside().empty();
        if (damagedInPlace)
            return false;
    }
    return file.write(statistics.toText());
}

#include "StatisticsFile.h"

#include <iostream>

StatisticsFile::StatisticsFile(const std::string& path, DataFile::Rename rename) : file(path, std::move(rename))
{
}

std::string StatisticsFile::defaultPath()
{
    return DataFile::userFolder() + "/statistics";
}

std::string StatisticsFile::pathFor(const std::string& language)
{
    return language.empty() || language == "en" ? defaultPath() : defaultPath() + "-" + language;
}

Statistics StatisticsFile::load()
{
    file.removeLeftovers();
    Statistics statistics;
    const Outcome outcome = readInto(statistics);
    if (outcome == DAMAGED || outcome == UNREADABLE)
        setAsideDamaged("counting starts afresh");
    return statistics;
}

bool StatisticsFile::reread(Statistics& statistics)
{
    if (file.damagedInPlace())
        return false;
    const Outcome outcome = readInto(statistics);
    if (outcome == DAMAGED)
        setAsideDamaged("the counts of this run are kept");
    return outcome == READ;
}

// statistics is left as it is unless the file reads cleanly.
StatisticsFile::Outcome StatisticsFile::readInto(Statistics& statistics) const
{
    std::string text;
    const DataFile::ReadResult result = file.read(text);
    if (result == DataFile::MISSING)
        return MISSING;
    if (result == DataFile::UNREADABLE)
        return UNREADABLE;
    Statistics onDisk;
    if (!onDisk.fromText(text))
        return DAMAGED;
    statistics = onDisk;
    return READ;
}

void StatisticsFile::setAsideDamaged(const std::string& consequence)
{
    const std::string aside = file.setAside();
    std::cerr << "rungle: the statistics file " << file.path() << " is damaged or unreadable; " << consequence
              << (aside.empty() ? " and the file is left as it is" : " and the file is kept as " + aside)
              << std::endl;
}

bool StatisticsFile::save(const Statistics& statistics)
{
    return file.write(statistics.toText());
}

/*
 * Reads a DivingLog XML export into LoggedDive records and replays the selected dive by its logged
 * times. It is also the base that ReplayUDDF builds on, overriding read, seek, restart, enter and
 * the change queries. open owns the reader, reads the whole file and selects dive 0. During the
 * replay seek moves the cursor cur forward over every sample whose time has passed, starting again
 * from the first sample when time goes back, and calls enter for each sample it passes. depth
 * interpolates between the cursor's sample and the next. This format names no gases or setpoints,
 * so gasChange and setpointChange report none.
 */
#include "ReplayXML.h"

#include "ConsoleText.h"
#include "DiveLogFields.h"
#include "LogXmlReader.h"
#include "VARN_eeprom.h"

#include <QObject>
#include <QScopedPointer>
#include <cmath>
#include <limits>

using namespace DiveLogFields;

namespace {

const double feetPerMetre = 1 / 0.3048;

// DivingLog's imperial export writes the profile in feet but the dive's depth in metres, with
// nothing to tell them apart: a profile about 3.28 times deeper than the dive is in feet.
float profileScaleOf(const LoggedDive& dive, float loggedDepth)
{
    // With no positive logged depth, whether zero, negative or NaN, there is nothing to compare
    // against and the profile is taken as metres.
    if (!(loggedDepth > 0))
        return 1;
    float deepest = 0;
    for (const LoggedDive::Sample& s : dive.samples) {
        if (!std::isnan(s.depth))
            deepest = qMax(deepest, s.depth);
    }
    const double ratio = deepest / loggedDepth;
    // The ratio must be within 2 % of 3.28. A logged 30 m against a deepest sample of 98.4 gives
    // 3.28, so the profile is in feet and scales by 0.3048. A deepest sample of 30 gives 1, so it
    // stays in metres.
    return qAbs(ratio - feetPerMetre) <= 0.02 * feetPerMetre ? 0.3048f : 1.0f;
}

// A profile depth before its unit is known: in metres or in feet.
float profileDepth(const QByteArray& text)
{
    double value = 0;
    // Plausibility is tested on the value taken as feet, because the unit is not known yet.
    // readDive tests it again in metres once the scale is decided.
    return readNumber(text, &value) && plausibleDepth(value * 0.3048) ? float(value)
                                                                       : std::numeric_limits<float>::quiet_NaN();
}

} // namespace

Replay* replayXML(const QString& path, ReadProgress* progress, QString* problem)
{
    return ReplayXML::open(new ReplayXML, "DivingLog XML", path, progress, problem);
}

Replay* ReplayXML::open(ReplayXML* source, const QString& kind, const QString& path, ReadProgress* progress,
                        QString* problem)
{
    // The scoped pointer deletes the source on every failure; take hands it to the caller only on
    // success.
    QScopedPointer<ReplayXML> opened(source);
    QString why;
    LogXmlReader xml(progress);
    if (!xml.open(path)) {
        why = xml.problem();
    } else {
        const bool read = opened->read(xml);
        // finish is checked even when read failed, so the reader's own problem is reported before
        // "no dive".
        if (!xml.finish())
            why = xml.problem();
        else if (!read || opened->dives.isEmpty())
            why = ConsoleText::tr("it holds no dive of a %1 log").arg(kind);
    }
    if (!why.isEmpty()) {
        if (problem)
            *problem = why;
        return nullptr;
    }
    // Selecting dive 0 leaves a ready cursor and state for the first replay.
    opened->selectDive(0);
    return opened.take();
}

ReplayXML::ReplayXML() = default;

ReplayXML::~ReplayXML() = default;

bool ReplayXML::read(LogXmlReader& xml)
{
    if (!xml.readChild())
        return false;
    version = xml.attribute("DBVersion");
    bool logbook = false;
    while (xml.readChild()) {
        // Only the first Logbook is read.
        if (logbook || !xml.is("Logbook")) {
            xml.skip();
            continue;
        }
        logbook = true;
        while (xml.readChild()) {
            if (xml.is("Dive"))
                dives << readDive(xml);
            else
                xml.skip();
        }
    }
    return true;
}

LoggedDive ReplayXML::readDive(LogXmlReader& xml)
{
    LoggedDive dive;
    // The log's ID attribute, not the dive's position, numbers its list entry.
    const int id = integer(xml.attribute("ID").toUtf8());
    QString date, time, place;
    QByteArray depthText;
    bool haveDate = false, haveTime = false, havePlace = false, haveDepth = false, haveProfile = false;
    while (xml.readChild()) {
        if (!haveDate && xml.is("Divedate")) {
            haveDate = true;
            date = xml.text();
        } else if (!haveTime && xml.is("Entrytime")) {
            haveTime = true;
            time = xml.text();
        } else if (!havePlace && xml.is("Place")) {
            havePlace = true;
            place = xml.text();
        } else if (!haveDepth && xml.is("Depth")) {
            haveDepth = true;
            depthText = xml.numberText();
        } else if (!haveProfile && xml.is("Profile")) {
            haveProfile = true;
            readProfile(xml, dive);
        } else {
            xml.skip();
        }
    }

    const float logged = depthOf(depthText);
    // Only text that fails to read counts; an empty or missing Depth does not.
    dive.unusableDepth = std::isnan(logged) && !depthText.trimmed().isEmpty();
    // The scale is decided from the unscaled samples, before any implausible depth is dropped.
    const float scale = profileScaleOf(dive, logged);
    for (LoggedDive::Sample& s : dive.samples) {
        // NaN stays NaN when scaled. The missing depths are counted here, after the unit is known,
        // which readProfile does not do.
        s.depth *= scale;
        if (!std::isnan(s.depth) && !plausibleDepth(s.depth))
            s.depth = std::numeric_limits<float>::quiet_NaN();
        if (std::isnan(s.depth))
            ++dive.missingDepths;
    }
    dive.fillMissingDepths();
    // profileScales runs parallel to dives; diveConfig reads it by the current index.
    profileScales << scale;

    dive.duration = dive.samples.isEmpty() ? 0 : wholeSeconds(dive.samples.last().time);
    // The logged depth is already in metres and is never scaled.
    dive.depth = logged > 0 ? logged : dive.deepestSample();
    dive.entry = QString::asprintf("%03d - ", id) + QString("%1 %2 %3 - ").arg(date, time, place) + dive.timeAndDepth();
    return dive;
}

void ReplayXML::readProfile(LogXmlReader& xml, LoggedDive& dive)
{
    while (xml.readChild()) {
        if (!xml.is("P")) {
            xml.skip();
            continue;
        }
        LoggedDive::Sample sample;
        // A sample without a readable Time attribute is dropped and counted.
        sample.time = timeOf(xml.attribute("Time").toUtf8());
        sample.depth = std::numeric_limits<float>::quiet_NaN();
        bool haveDepth = false;
        while (xml.readChild()) {
            if (!haveDepth && xml.is("Depth")) {
                haveDepth = true;
                sample.depth = profileDepth(xml.numberText());
            } else {
                xml.skip();
            }
        }
        if (std::isnan(sample.time))
            ++dive.missingTimes;
        else
            dive.samples << sample;
    }
}

QStringList ReplayXML::diveList() const
{
    QStringList entries;
    entries.reserve(dives.size());
    for (const LoggedDive& d : dives)
        entries << d.entry;
    return entries;
}

bool ReplayXML::selectDive(int index)
{
    // An index out of range leaves the current selection untouched.
    if (index < 0 || index >= dives.size())
        return false;
    current = index;
    maxDepth = dives.at(index).depth;
    cur = -1;
    lastT = 0;
    // A subclass clears its pending changes here.
    restart();
    return true;
}

QString ReplayXML::diveConfig(VARN_eeprom* config)
{
    // An empty dive is refused here and not in selectDive, so it can still be listed and selected.
    if (dive().samples.isEmpty())
        throw "No samples in this dive";
    QString report = QObject::tr("DivingLog DB %1 dive\n").arg(version);
    if (profileScales.at(current) != 1)
        report += QObject::tr("Profile depths read as feet.\n");
    if (config)
        report += ConsoleText::formModeKept(config->isCCR()) + '\n';
    report += ConsoleText::tr("The log names no gases: the gases of the form are used.") + '\n';
    return report + dive().unusableValues();
}

int ReplayXML::diveTime() const
{
    return dive().duration;
}

float ReplayXML::diveDepth() const
{
    return maxDepth;
}

void ReplayXML::restart() const
{
}

void ReplayXML::enter(const LoggedDive::Sample&) const
{
}

void ReplayXML::seek(int t) const
{
    const QVector<LoggedDive::Sample>& samples = dive().samples;
    if (samples.isEmpty())
        return;
    // After a reset, the first sample is entered even when its time lies after t; depth then
    // returns that sample's depth.
    if (cur < 0 || t < lastT) {
        cur = 0;
        restart();
        enter(samples.at(0));
    }
    // By logged time, not by position: samples may share a time, come irregularly or step back.
    while (cur + 1 < samples.size() && samples.at(cur + 1).time <= t) {
        ++cur;
        enter(samples.at(cur));
    }
    lastT = t;
}

float ReplayXML::depth(int t) const
{
    seek(t);
    const QVector<LoggedDive::Sample>& samples = dive().samples;
    if (samples.isEmpty())
        return 0;
    const LoggedDive::Sample& a = samples.at(cur);
    // The window guarantees a.time < t < b.time here, also where logged times repeat or go back.
    if (cur + 1 >= samples.size() || t <= a.time)
        return a.depth;
    const LoggedDive::Sample& b = samples.at(cur + 1);
    // a at 10 s and 12 m with b at 20 s and 18 m give 15 m at t = 15: f is 0.5.
    const float f = float((t - a.time) / (b.time - a.time));
    return (1 - f) * a.depth + f * b.depth;
}

int ReplayXML::gasChange(int t) const
{
    // The cursor is still moved so that the replay's time is followed.
    seek(t);
    return 0;
}

float ReplayXML::setpointChange(int t) const
{
    seek(t);
    return 0;
}

/*
 * Reads a UDDF log into LoggedDive records and plays the selected dive back through ReplayXML's
 * time stepping. read takes the first "gasdefinitions" and the first "profiledata" of the root.
 * readDive gathers the dive's date, greatest depth and waypoints, and readSamples turns each timed
 * waypoint into a Sample whose mix reference mixIndex maps to an index shared by the whole file.
 * selectDive numbers the selected dive's mixes as gases in order of first use. diveConfig then
 * writes the mode and those gases into the configuration and builds the report. While the dive is
 * replayed, enter records the latest mix and setpoint, and gasChange and setpointChange each hand
 * them out once.
 */
#include "ReplayUDDF.h"

#include "ConsoleText.h"
#include "DiveLogFields.h"
#include "LogXmlReader.h"
#include "VARN_eeprom.h"

#include <QDateTime>
#include <QObject>
#include <QtMath>
#include <cmath>

using namespace DiveLogFields;

namespace {

// Setpoints outside what the engine's centibar byte and a breathable loop allow are not replayed.
const int lowestSetpoint = 16;  // centibar
// 255 is the most the engine's unsigned char setpoint can hold.
const int highestSetpoint = 255;

// The whole centibar of a setpo2 in pascal, 0 when it is outside the plausible range.
int centibarOf(const QByteArray& text)
{
    // The bounds fall halfway between whole centibar, so the range holds exactly what rounds to
    // 16..255. 140000 Pa gives 140, 15400 Pa gives 0, 255499 Pa gives 255 and 255500 Pa gives 0.
    const double pascal = number(text);
    if (pascal < (lowestSetpoint - 0.5) * 1000 || pascal >= (highestSetpoint + 0.5) * 1000)
        return 0;
    return qRound(pascal / 1000);
}

// Never below the exact value, so that truncating bar * 100 gives the centibar back.
float barOf(int centibar)
{
    // The nearest float to 0.29 lies just below it, and 100 times that would truncate to 28;
    // nudging it one float up makes it truncate to 29.
    float bar = centibar / 100.0f;
    if (double(bar) * 100 < centibar)
        bar = std::nextafter(bar, 3.0f);
    return bar;
}

// A log of many mixes lists no more of them than a diver can read: the computer has five gases.
const int listedGases = 20;

// Whole percentages that fit a gas record: some O2, nothing negative, at most 100 % in all.
bool plausibleMix(float o2, float he)
{
    // The negated test also rejects NaN. O2 of at least 0.5 rounds to at least 1 %. The sum is
    // checked after rounding: 60.4 + 40 gives 100 and passes, while 60.6 + 40 gives 101 and fails.
    if (!(o2 >= 0.5f && o2 < 100.5f && he > -0.5f && he < 100.5f))
        return false;
    return qRound(o2) + qRound(he) <= 100;
}

} // namespace

Replay* replayUDDF(const QString& path, ReadProgress* progress, QString* problem)
{
    // open takes ownership of the new object and deletes it when the file yields no dive.
    return ReplayUDDF::open(new ReplayUDDF, "UDDF", path, progress, problem);
}

ReplayUDDF::ReplayUDDF() = default;

ReplayUDDF::~ReplayUDDF() = default;

// Indexes are handed out in order of first reference across the whole file, and every dive shares
// them. References "air", "ean50", "air" give 0, 1, 0.
int ReplayUDDF::mixIndex(const QString& id)
{
    const auto found = indexOfMixId.constFind(id);
    if (found != indexOfMixId.constEnd())
        return found.value();
    indexOfMixId.insert(id, mixIds.size());
    mixIds << id;
    return mixIds.size() - 1;
}

bool ReplayUDDF::read(LogXmlReader& xml)
{
    if (!xml.readChild())
        return false;
    // The version is only shown in the report.
    version = xml.attribute("version");
    bool haveMixes = false, haveProfiles = false;
    while (xml.readChild()) {
        // Only the first section of each kind is read; any later one is skipped whole.
        if (!haveMixes && xml.is("gasdefinitions")) {
            haveMixes = true;
            readMixes(xml);
        } else if (!haveProfiles && xml.is("profiledata")) {
            haveProfiles = true;
            readProfiles(xml);
        } else {
            xml.skip();
        }
    }
    return true;
}

void ReplayUDDF::readMixes(LogXmlReader& xml)
{
    while (xml.readChild()) {
        if (!xml.is("mix")) {
            xml.skip();
            continue;
        }
        // O2 and He stay 0 when their elements are missing.
        Mix mix{xml.attribute("id"), QString(), 0, 0};
        bool haveName = false, haveO2 = false, haveHe = false;
        while (xml.readChild()) {
            if (!haveName && xml.is("name")) {
                haveName = true;
                mix.name = xml.text();
            } else if (!haveO2 && xml.is("o2")) {
                haveO2 = true;
                mix.o2 = float(number(xml.numberText()));
            } else if (!haveHe && xml.is("he")) {
                haveHe = true;
                mix.he = float(number(xml.numberText()));
            } else {
                xml.skip();
            }
        }
        mixes << mix;
    }
}

void ReplayUDDF::readProfiles(LogXmlReader& xml)
{
    while (xml.readChild()) {
        if (!xml.is("repetitiongroup")) {
            xml.skip();
            continue;
        }
        // Dives from every repetition group go into one list and are numbered on from each other.
        while (xml.readChild()) {
            if (xml.is("dive"))
                dives << readDive(xml);
            else
                xml.skip();
        }
    }
}

LoggedDive ReplayUDDF::readDive(LogXmlReader& xml)
{
    LoggedDive dive;
    QString dateTime;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    QByteArray afterDepth, ownDepth;
    bool haveBefore = false, haveDate = false, haveTime = false, haveAfter = false, haveDepth = false,
         haveSamples = false;
    // Each kind of child is taken at its first occurrence only; repeats are skipped.
    while (xml.readChild()) {
        if (!haveBefore && xml.is("informationbeforedive")) {
            haveBefore = true;
            bool haveDateTime = false;
            while (xml.readChild()) {
                if (!haveDateTime && xml.is("datetime")) {
                    haveDateTime = true;
                    dateTime = xml.text().trimmed();
                } else {
                    xml.skip();
                }
            }
        } else if (!haveDate && xml.is("date")) {
            haveDate = true;
            bool y = false, m = false, d = false;
            while (xml.readChild()) {
                if (!y && xml.is("year")) {
                    y = true;
                    year = integer(xml.numberText());
                } else if (!m && xml.is("month")) {
                    m = true;
                    month = integer(xml.numberText());
                } else if (!d && xml.is("day")) {
                    d = true;
                    day = integer(xml.numberText());
                } else {
                    xml.skip();
                }
            }
        } else if (!haveTime && xml.is("time")) {
            haveTime = true;
            bool h = false, m = false;
            while (xml.readChild()) {
                if (!h && xml.is("hour")) {
                    h = true;
                    hour = integer(xml.numberText());
                } else if (!m && xml.is("minute")) {
                    m = true;
                    minute = integer(xml.numberText());
                } else {
                    xml.skip();
                }
            }
        } else if (!haveAfter && xml.is("informationafterdive")) {
            haveAfter = true;
            bool haveGreatest = false;
            while (xml.readChild()) {
                if (!haveGreatest && xml.is("greatestdepth")) {
                    haveGreatest = true;
                    afterDepth = xml.numberText();
                } else {
                    xml.skip();
                }
            }
        } else if (!haveDepth && xml.is("greatestdepth")) {
            haveDepth = true;
            ownDepth = xml.numberText();
        } else if (!haveSamples && xml.is("samples")) {
            haveSamples = true;
            readSamples(xml, dive);
        } else {
            xml.skip();
        }
    }

    // The filling uses the NaN depths that readSamples counted.
    dive.fillMissingDepths();
    dive.duration = dive.samples.isEmpty() ? 0 : wholeSeconds(dive.samples.last().time);

    // UDDF 3 logs the greatest depth after the dive, UDDF 2 in the dive itself.
    float logged = depthOf(afterDepth);
    // The negated test sends a zero, negative or NaN after-dive depth on to the dive's own
    // element.
    if (!(logged > 0))
        logged = depthOf(ownDepth);
    // The depth counts as unusable only when neither source gave a positive depth and at least one
    // of them held text that did not read as a depth. An empty element is not counted, and neither
    // is a readable 0.
    dive.unusableDepth = !(logged > 0) && ((std::isnan(depthOf(afterDepth)) && !afterDepth.trimmed().isEmpty())
                                            || (std::isnan(depthOf(ownDepth)) && !ownDepth.trimmed().isEmpty()));
    dive.depth = logged > 0 ? logged : dive.deepestSample();

    // An ISO datetime comes first. Otherwise the separate date and time elements are combined as
    // UTC; a missing one leaves 0, which makes the date invalid, so the entry shows dashes.
    QDateTime when = QDateTime::fromString(dateTime, Qt::ISODate);
    if (!when.isValid()) {
        const QDate date(year, month, day);
        const QTime time(hour, minute);
        if (date.isValid() && time.isValid())
            when = QDateTime(date, time, Qt::UTC);
    }
    // The dive is not appended yet, so dives.size() + 1 is its number: the first dive is "001".
    dive.entry = QString::asprintf("%03d - ", dives.size() + 1)
                 + (when.isValid() ? when.toString("MM/dd hh:mm") : QString("--/-- --:--")) + " - "
                 + dive.timeAndDepth();
    return dive;
}

void ReplayUDDF::readSamples(LogXmlReader& xml, LoggedDive& dive)
{
    // named holds the last mode the kept samples named, and it starts from the first waypoint's
    // mode.
    bool first = true;
    QString named; // the mode that the samples named last
    while (xml.readChild()) {
        if (!xml.is("waypoint")) {
            xml.skip();
            continue;
        }
        LoggedDive::Sample sample;
        // NaN marks a time or depth that the waypoint does not give.
        sample.time = std::nan("");
        sample.depth = std::nanf("");
        QString mode;
        bool haveTime = false, haveDepth = false, haveMix = false, haveSetpoint = false, haveMode = false;
        while (xml.readChild()) {
            if (!haveTime && xml.is("divetime")) {
                haveTime = true;
                sample.time = timeOf(xml.numberText());
            } else if (!haveDepth && xml.is("depth")) {
                haveDepth = true;
                sample.depth = depthOf(xml.numberText());
            } else if (!haveMix && xml.is("switchmix")) {
                haveMix = true;
                const QString ref = xml.attribute("ref");
                // An empty ref leaves the sample without a mix switch.
                if (!ref.isEmpty())
                    sample.mix = mixIndex(ref);
                // Whatever the element holds besides its attribute is passed over.
                xml.skip();
            } else if (!haveSetpoint && xml.is("setpo2")) {
                haveSetpoint = true;
                const int centibar = centibarOf(xml.numberText());
                // A setpoint outside the range is counted, and the sample keeps 0, meaning none.
                if (centibar > 0)
                    sample.setpoint = (unsigned char)centibar;
                else
                    ++dive.skippedSetpoints;
            } else if (!haveMode && xml.is("divemode")) {
                haveMode = true;
                mode = xml.attribute("type");
                xml.skip();
            } else {
                xml.skip();
            }
        }
        // The first waypoint sets the dive's mode even when it has no time and is dropped below.
        if (first) {
            dive.mode = mode;
            named = mode;
        }
        first = false;
        // An untimed waypoint is dropped before the mode test, so its mode is not taken into
        // named. The next timed waypoint naming that mode then records the switch at its own time.
        if (std::isnan(sample.time)) {
            ++dive.missingTimes;
            continue;
        }
        // A waypoint without a mode is no switch: the modes "closedcircuit", none, "opencircuit"
        // record one switch, at the third waypoint's time.
        if (!mode.isEmpty() && mode != named) {
            dive.modeSwitches << sample.time;
            named = mode;
        }
        if (std::isnan(sample.depth))
            ++dive.missingDepths;
        dive.samples << sample;
    }
}

bool ReplayUDDF::selectDive(int index)
{
    // The base resets the cursor and calls restart, which clears any pending change.
    if (!ReplayXML::selectDive(index))
        return false;
    // The dive's mixes get their gas numbers in order of first use.
    gasOfMix.fill(0, mixIds.size());
    int gases = 0;
    for (const LoggedDive::Sample& s : dive().samples) {
        if (s.mix >= 0 && gasOfMix.at(s.mix) == 0)
            gasOfMix[s.mix] = ++gases;
    }
    return true;
}

QString ReplayUDDF::diveConfig(VARN_eeprom* config)
{
    QString report = QObject::tr("Reading UDDF %1 dive\n").arg(version);

    const QVector<LoggedDive::Sample>& samples = dive().samples;
    // This replaces the logged depth that selectDive took with the deepest sample.
    maxDepth = dive().deepestSample();
    bool spansTime = false;
    // On an empty list the loop does not run. A dive whose samples all share one time cannot be
    // replayed.
    for (const LoggedDive::Sample& s : samples)
        spansTime = spansTime || s.time > samples.first().time;

    // Resetting the cursor makes seek(0) enter sample 0 and every sample at time 0 or earlier, so
    // their mix and setpoint are pending for the replay's first step. An empty dive throws here,
    // before the time check.
    cur = -1;
    seek(0);
    if (!spansTime)
        throw "Bad UDDF sampling";

    const QString& mode = dive().mode;
    // Any other mode string, or none, leaves the configured mode as it was.
    if (mode == "closedcircuit") {
        report += QObject::tr("This is a CCR dive.") + '\n';
        if (config)
            config->setCCR(true);
    } else if (mode == "opencircuit") {
        report += QObject::tr("This is an OC dive.") + '\n';
        if (config)
            config->setCCR(false);
    } else {
        report += QObject::tr("Unknown OC/CCR mode.") + '\n';
        if (config)
            report += ConsoleText::formModeKept(config->isCCR()) + '\n';
    }
    report += dive().modeChanges();

    if (config) {
        // All gases start off, and gas 1 is the first mix the dive uses.
        config->activeGases = 0;
        config->firstGas = 1;
    }
    int unlisted = 0;
    for (const Mix& mix : mixes) {
        // A mix no sample switches to has no index or gas 0, so only the dive's own mixes are
        // reported.
        const int index = indexOfMixId.value(mix.id, -1);
        const int gas = index < 0 ? 0 : gasOfMix.at(index);
        if (gas == 0)
            continue;
        // Gases 6 to 20 are listed but never configured, because only 1 to 5 reach the
        // configuration below.
        if (gas > listedGases) {
            ++unlisted;
            continue;
        }
        float o2 = mix.o2;
        float he = mix.he;
        // O2 below 2 is read as fractions and both values are scaled: 0.21 and 0.35 become 21 and
        // 35.
        if (o2 < 2) {
            o2 *= 100;
            he *= 100;
        }
        // The mix is reported before the plausibility check, so a skipped mix still appears.
        report += QString("%1#%2: %3 o2=%4%, he=%5%\n")
                      .arg(QObject::tr("Gas"), QString::number(gas), mix.name.rightJustified(8),
                           QString::number(o2, 'g', 6), QString::number(he, 'g', 6));
        if (!plausibleMix(o2, he)) {
            report += QObject::tr("Gas#%1 skipped: implausible mix.\n").arg(gas);
            continue;
        }
        // Gas n goes to record n - 1 and active bit n - 1: gas 3 sets bit 2, value 4.
        if (config && gas <= 5) {
            config->gases[gas - 1].currentO2 = ubyte(qRound(o2));
            config->gases[gas - 1].currentHe = ubyte(qRound(he));
            config->activeGases |= ubyte(1 << (gas - 1));
        }
    }

    if (unlisted > 0)
        report += ConsoleText::tr("%n more mix(es) not listed: the computer has five gases.", nullptr, unlisted) + '\n';
    if (dive().skippedSetpoints > 0)
        report += QObject::tr("%n setpoint(s) outside 0.16..2.55 bar skipped.\n", nullptr, dive().skippedSetpoints);
    return report + dive().unusableValues();
}

void ReplayUDDF::restart() const
{
    // seek calls this whenever it goes back to the first sample.
    pendingMix = -1;
    pendingSetpoint = 0;
}

// Only changes are stored. A newer sample overwrites one that has not been read, so when two
// switches pass between reads, only the later is reported.
void ReplayUDDF::enter(const LoggedDive::Sample& sample) const
{
    if (sample.mix >= 0)
        pendingMix = sample.mix;
    if (sample.setpoint > 0)
        pendingSetpoint = barOf(sample.setpoint);
}

void ReplayUDDF::seek(int t) const
{
    if (dive().samples.isEmpty())
        throw "Bad UDDF structure";
    ReplayXML::seek(t);
}

int ReplayUDDF::gasChange(int t) const
{
    seek(t);
    // Each switch is reported once: the pending mix is cleared as it is read.
    if (pendingMix < 0)
        return 0;
    const int gas = gasOfMix.at(pendingMix);
    pendingMix = -1;
    return gas;
}

float ReplayUDDF::setpointChange(int t) const
{
    seek(t);
    // The answer is 0 when no setpoint is pending.
    const float bar = pendingSetpoint;
    pendingSetpoint = 0;
    return bar;
}

/*
 * Cleans a logged dive's samples and reports on them. fillMissingDepths replaces NaN depths by
 * interpolating between the known depths around them, copies the nearest known depth at either
 * end, and empties the samples when none has a depth. The report methods turn the recorded
 * mode-switch times and the counts of unusable values into console lines in the main window's
 * translation context.
 */
#include "LoggedDive.h"

#include "ConsoleText.h"

#include <QStringList>
#include <cmath>

namespace {

// The depth at time t on the straight line between two samples.
float between(const LoggedDive::Sample& a, const LoggedDive::Sample& b, double t)
{
    const double span = b.time - a.time;
    // Samples with equal times give a's depth; f is clamped, so t outside the pair gives an end
    // depth.
    const double f = span > 0 ? qBound(0.0, (t - a.time) / span, 1.0) : 0.0;
    // Example: a at 60 s and 10 m, b at 120 s and 20 m, t = 90 gives 15 m.
    return float((1 - f) * a.depth + f * b.depth);
}

} // namespace

void LoggedDive::fillMissingDepths()
{
    int before = -1; // the last sample with a depth
    for (int i = 0; i < samples.size(); ++i) {
        if (std::isnan(samples[i].depth))
            continue;
        for (int j = before + 1; j < i; ++j)
            samples[j].depth = before < 0 ? samples[i].depth : between(samples[before], samples[i], samples[j].time);
        before = i;
    }
    if (before < 0) {
        samples.clear();
        return;
    }
    for (int j = before + 1; j < samples.size(); ++j)
        samples[j].depth = samples[before].depth;
}

float LoggedDive::deepestSample() const
{
    // Starting at 0, an empty list or only negative depths give 0.
    float deepest = 0;
    for (const Sample& s : samples)
        deepest = qMax(deepest, s.depth);
    return deepest;
}

QString LoggedDive::timeAndDepth() const
{
    // Example: a duration of 2710 s and depth 40 give "45' @ 40.0m".
    return QString("%1' @ %2m").arg(QString::number(duration / 60.0f, 'f', 0), QString::number(depth, 'f', 1));
}

QString LoggedDive::modeChanges() const
{
    if (modeSwitches.isEmpty())
        return QString();
    // As the status lines write the run clock: minutes:seconds.
    QStringList times;
    for (double time : modeSwitches) {
        const int seconds = int(time);
        // Example: 754.6 s truncates to 754 and prints as "12:34".
        times << QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
    }
    return ConsoleText::tr("The log changes the dive mode during the dive, at %1: the replay keeps the mode "
                           "it starts with.")
               .arg(times.join(", "))
           + '\n';
}

QString LoggedDive::unusableValues() const
{
    QString report;
    if (unusableDepth)
        report += ConsoleText::tr("The logged greatest depth is missing or implausible: the deepest sample is used.")
                  + '\n';
    if (missingTimes > 0)
        report += ConsoleText::tr("%n sample(s) without a usable time left out.", nullptr, missingTimes) + '\n';
    if (missingDepths > 0)
        report += ConsoleText::tr("%n depth(s) missing or implausible: taken from the samples around them.",
                                  nullptr, missingDepths)
                  + '\n';
    return report;
}

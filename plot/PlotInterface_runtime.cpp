/*
 * Draws a finished plan as a stepped depth-over-time curve built from the stop tables that the
 * engine leaves in globals, and hangs labels on curves: gas or setpoint labels, stop minutes and
 * end labels. Each marker goes into the markers list of its ProfileImpl, so deleting that curve
 * removes its labels too. delRuntime empties both curve lists after giving every slot that held a
 * listed curve a fresh curve, so a run still feeding a slot never writes into a deleted one.
 */
#include "PlotInterface.h"

#include "EngineFeeding.h"
#include "ProfileImpl.h"
#include "VARN_eeprom.h"
#include "p2_deco.h"

#include <qwt_plot_marker.h>
#include <qwt_scale_engine.h>

namespace {

int cfValue(int n)
{
    return eeprom.cf(n).value;
}

QString runtimeTitle(float bottomMinutes, float depth)
{
    QString title = eeprom.isCCR() ? "CCR " : "OC ";
    if (eeprom.isGF())
        title += QString("GF %1/%2:").arg(cfValue(32), 2, 10, QChar('0')).arg(cfValue(33), 2, 10, QChar('0'));
    else
        title += QString("Bh %1%/%2%:").arg(cfValue(12)).arg(cfValue(11));
    title += QString(" %1 ' @ %2 m").arg(bottomMinutes, 0, 'g', 6).arg(depth, 0, 'g', 6);
    // With int_O_ascenttime 25 and 30 bottom minutes the legend's last line reads "Total= 55".
    const float total = int_O_ascenttime + bottomMinutes;
    title += "\n\t" + PlotInterface::tr("TTS  = %1", "Plot label").arg(int_O_ascenttime) + "\n\t"
             + PlotInterface::tr("Total= %2", "Plot label").arg(total, 0, 'g', 6);
    return title;
}

} // namespace

void PlotInterface::addRuntime(float bottomMinutes, float depth)
{
    ProfileImpl* runtime = new ProfileImpl(this);
    depthCurves.append(runtime);
    runtime->enabled = true;
    runtime->curve.setTitle(runtimeTitle(bottomMinutes, depth));
    runtime->curve.setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
    runtime->curve.setRenderHint(QwtPlotItem::RenderAntialiased, true);
    runtime->curve.attach(qwtPlot);
    // Depth grows downward on the left axis.
    qwtPlot->axisScaleEngine(QwtPlot::yLeft)->setAttribute(QwtScaleEngine::Inverted, true);

    const bool ccr = eeprom.isCCR();
    // CCR with no constant setpoint: the start-of-dive label is skipped and a gas label goes at
    // the end of the bottom phase instead.
    const bool bailOut = ccr && char_I_const_ppO2 == 0;
    // A set bit 0 makes the loop below walk the stop tables from their last entry, skipping empty
    // entries there.
    const bool shallowFirst = read_custom_function(54) & 1;
    const bool switchDelay = cfValue(55) != 0;

    QVector<double> xs;
    QVector<double> ys;
    auto addPoint = [&](float x, float y) {
        xs.append(x);
        ys.append(y);
    };

    float run = bottomMinutes;
    float d = depth;
    addPoint(0, 0);
    if (!bailOut)
        addGasMarker(runtime, 0, 0, firstGas());

    // The surface interval comes first, the descent is drawn straight down.
    const float t0 = 10.0f * char_I_dive_interval;
    addPoint(t0, 0);
    addPoint(t0, d);
    // Worked example: depth 40 and 20 bottom minutes with t0 = 0 give (0,0), (0,40), (20,40).
    addPoint(t0 + run, d);
    addDecostopMarker(runtime, t0 + run, d, int(run));

    int gas = bestGas(d);
    if (bailOut)
        addGasMarker(runtime, t0 + run, d, gas);

    // Each step ascends to the entry's depth at 10 per minute, then holds it: from 40 to a stop at
    // 21 adds 1.9 to run. In table order an entry of depth 0 is the ascent to the surface, and the
    // next pass stops on d == 0.
    for (int i = 0; i < NUM_STOPS; ++i) {
        // Deepest stop first in either table order.
        int k = i;
        if (shallowFirst) {
            while (i <= NUM_STOPS - 2 && char_O_deco_depth[NUM_STOPS - 1 - i] == 0)
                ++i;
            k = NUM_STOPS - 1 - i;
        }
        // The switch flag shares the byte with the depth; it is masked off here and tested on its
        // own below.
        const int stop = char_O_deco_depth[k] & ~DECO_STOP_SWITCH_FLAG;
        const int minutes = char_O_deco_time[k];
        if (d == 0)
            break;

        run += (d - stop) * 0.1f;
        d = stop;
        addPoint(t0 + run, d);
        if (stop > 0)
            addDecostopMarker(runtime, t0 + run, d, minutes);

        // With a nonzero value of custom function 55 the table's flag marks the switch; otherwise,
        // only without a setpoint, a change of bestGas at this depth does.
        const bool switched = switchDelay ? (char_O_deco_depth[k] & DECO_STOP_SWITCH_FLAG) != 0
                                          : char_I_const_ppO2 == 0 && bestGas(d) != gas;
        if (switched) {
            gas = bestGas(d);
            addGasMarker(runtime, t0 + run, d, gas);
        }

        // The stop minutes come after any gas label, so the label sits where the stop begins.
        run += minutes;
        addPoint(t0 + run, d);
    }

    // After a break d is 0 and this adds nothing; only with every table entry filled does it draw
    // the ascent from the last stop.
    run += d * 0.1f;
    addPoint(t0 + run, 0);

    runtime->curve.setSamples(xs, ys);
    // Every runtime is recoloured, so each added plan shifts the colours of the earlier ones.
    setStyle();
    qwtPlot->replot();
}

void PlotInterface::addGasMarker(Profile* curve, float x, float y, int gas)
{
    // Mix examples: 21/0 gives "Air", 32/0 "Nx32", 20/80 "Hx20/80" because O2 + He is 100, 10/50
    // "Tx10/50"; gas numbers outside 1..NUM_GAS keep only "GasN:".
    QString text = "\t" + tr("Gas%1:", "Plot label").arg(gas);
    // Only the five gas records have a mix to show.
    if (gas >= 1 && gas <= NUM_GAS) {
        const GasRecord& mix = eeprom.gases[gas - 1];
        const int o2 = mix.currentO2;
        const int he = mix.currentHe;
        if (he != 0)
            text += (o2 + he == 100 ? tr("Hx%1/%2", "Plot label") : tr("Tx%1/%2", "Plot label")).arg(o2).arg(he);
        else if (o2 == 21)
            text += tr("Air", "Plot label");
        else
            text += tr("Nx%1", "Plot label").arg(o2);
    }
    if (eeprom.isCCR()) {
        // A setpoint replaces the whole text: char_I_const_ppO2 130 gives "Setpoint:1.30".
        if (char_I_const_ppO2 != 0)
            text = "\t" + tr("Setpoint:%1", "Plot label").arg(char_I_const_ppO2 * 0.01, 0, 'f', 2);
        else
            text += tr(" (Bail)", "Plot label");
    }
    // Placed on the left axis, the same one the depth points use.
    curve->addLabel(x, y, text, ProfileImpl::gasColor(gas), false);
}

void PlotInterface::addTissueMarker(float x, float y, int gas)
{
    // The first of extraCurves owns these labels; delTissueMarkers removes them through the same
    // entry.
    if (!extraCurves.isEmpty())
        addGasMarker(extraCurves.first(), x, y, gas);
}

void PlotInterface::delTissueMarkers()
{
    // value(0) is null on an empty list and the cast gives null, so nothing happens then.
    if (ProfileImpl* owner = dynamic_cast<ProfileImpl*>(extraCurves.value(0)))
        owner->deleteMarkers();
}

void PlotInterface::addDecostopMarker(Profile* curve, float x, float y, int minutes)
{
    // A Profile that is not a ProfileImpl has no marker list and gets no label.
    ProfileImpl* owner = dynamic_cast<ProfileImpl*>(curve);
    if (!owner)
        return;
    QwtPlotMarker* label = new QwtPlotMarker;
    label->setValue(x, y);
    label->setLabel(QwtText(QString("%1 '").arg(minutes), QwtText::AutoText));
    label->setLabelAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->attach(qwtPlot);
    owner->markers.append(label);
}

void PlotInterface::addEndMarker(Profile* curve, int tts, int total)
{
    ProfileImpl* owner = dynamic_cast<ProfileImpl*>(curve);
    if (!owner)
        return;
    QwtPlotMarker* label = new QwtPlotMarker;
    // Placed at x = total and just below the surface on the inverted depth axis.
    label->setValue(total, 3.0);
    label->setLabel(QwtText(tr("TTS  =%1", "Plot label").arg(tts) + "\n" + tr("Total=%2", "Plot label").arg(total),
                            QwtText::AutoText));
    label->setLabelAlignment(Qt::AlignBottom | Qt::AlignLeft);
    label->attach(qwtPlot);
    owner->markers.append(label);
}

void PlotInterface::delRuntime()
{
    // A run still feeding its curves keeps going on fresh ones: no slot may hold a deleted curve.
    for (Profile** slot : {&depthCurve, &ceilingCurve, &leadingCurve, &gfCurve, &ppO2Curve, &cnsCurve, &ndlCurve}) {
        // A slot whose curve was never begun is in no list, is not deleted below and stays in
        // place.
        if (*slot && (depthCurves.contains(*slot) || extraCurves.contains(*slot))) {
            ProfileImpl* fresh = new ProfileImpl(this);
            fresh->enabled = (*slot)->enabled;
            *slot = fresh;
        }
    }

    for (Profile* curve : depthCurves)
        delete curve;
    depthCurves.clear();
    // The curves on the right axis were in extraCurves and are gone now.
    qwtPlot->enableAxis(QwtPlot::yRight, false);
    for (Profile* curve : extraCurves)
        delete curve;
    extraCurves.clear();
    qwtPlot->replot();
}

/*
 * Feeds the running simulation into two plot windows: the profile window reached through
 * PlotInterface::plot, with seven curve slots, and the tissue window reached through
 * PlotInterface::cptPlot. DiveCurves maps each Slot to a Profile of the profile window and does
 * nothing when no window is open or the slot holds no curve. Every point is stamped with the run
 * clock dive_time, in minutes. TissueCurves, dumpTissues, endTissues and resetTissues use the
 * tissue window only when it holds one curve per compartment. During a phase both windows repaint
 * through repaintDue, each with its own timer, and they get a full replot when a phase ends.
 */
#include "PlotFeeding.h"

#include "EngineFeeding.h"
#include "PlotInterface.h"
#include "Profile.h"
#include "StatusLine.h"
#include "VARN_Planner.h"
#include "p2_deco.h"

#include <QElapsedTimer>
#include <cmath>
#include <qwt_plot.h>

namespace {

// Repainting a long dive's curves at every whole minute costs more than the steps between:
// during a phase a window is repainted at whole minutes, but at most every 40 ms of real time.
// The end of a phase always repaints.
bool repaintDue(QElapsedTimer& lastRepaint)
{
    // dive_time counts seconds, so a whole minute comes every 30 two-second steps. A timer that
    // was never started lets the first whole minute through. At dive_time 120 with 25 ms elapsed
    // the answer is false, and because the timer is not restarted, the minute at 180 may repaint.
    if (dive_time % 60 != 0 || (lastRepaint.isValid() && lastRepaint.elapsed() < 40))
        return false;
    // The timer restarts only on an actual repaint, so the 40 ms are measured from the last
    // repaint and not from the last refusal.
    lastRepaint.start();
    return true;
}

// Separate timers keep a repaint of one window from holding back the other. Being file-scope, they
// keep their time from one run to the next.
QElapsedTimer tracesRepaint;
QElapsedTimer tissuesRepaint;

// Every plotted time is the run clock in minutes.
float clockMinutes()
{
    // A dive_time of 90 s plots at 1.5.
    return dive_time / 60.0f;
}

} // namespace

// The window is looked up afresh on every call. The result is null without a window or when the
// slot's pointer is null, and every caller tests for that.
Profile* DiveCurves::curve(Slot slot)
{
    PlotInterface* window = PlotInterface::plot;
    if (!window)
        return nullptr;
    switch (slot) {
    case Depth: return window->depthCurve;
    case Leading: return window->leadingCurve;
    case Ceiling: return window->ceilingCurve;
    case GF: return window->gfCurve;
    case PPO2: return window->ppO2Curve;
    case CNS: return window->cnsCurve;
    case NDL: return window->ndlCurve;
    }
    // This is reached only for a value outside the enum.
    return nullptr;
}

bool DiveCurves::depthEnabled()
{
    Profile* depth = curve(Depth);
    // Callers place gas and setpoint labels only when this is true, so switching off the depth
    // curve also drops its labels.
    return depth && depth->enabled;
}

void DiveCurves::begin(Slot slot, const QString& title, float rightMax)
{
    if (Profile* profile = curve(slot))
        profile->begin(title, rightMax);
}

// The curve is added to the window again each time the leading compartment changes. The title
// counts from 1, so compartment 0 is titled "C1".
void DiveCurves::beginLeading(int compartment, float rightMax)
{
    PlotInterface* window = PlotInterface::plot;
    if (!window)
        return;
    window->addCurve(window->leadingCurve);
    window->leadingCurve->begin(QString("C%1").arg(compartment + 1), rightMax);
}

void DiveCurves::addPoints(float depth)
{
    if (!PlotInterface::plot)
        return;

    // The leading compartment's plotted value is its N2 plus He pressure.
    const int lead = char_O_gtissue_no;
    // The array is indexed by the Slot value below, so its entries must keep the enum's order from
    // Depth to NDL. ppO2 arrives in centibar: 140 plots as 1.4. For NDL, a value from 1 to 239 is
    // plotted as it stands; anything else, such as 0, plots the first stop time instead.
    const float values[] = {
        depth,
        pres_tissue_N2[lead] + pres_tissue_He[lead],
        float(char_O_first_deco_depth),
        float(char_O_gradient_factor),
        char_I_actual_ppO2 * 0.01f,
        float(char_O_CNS_fraction),
        float(char_O_nullzeit >= 1 && char_O_nullzeit <= 239 ? char_O_nullzeit : char_O_first_deco_time),
    };
    const float x = clockMinutes();
    for (int slot = Depth; slot <= NDL; ++slot) {
        if (Profile* profile = curve(Slot(slot)))
            profile->addPoint(x, values[slot]);
    }
}

void DiveCurves::addDepthPoint(float depth)
{
    if (Profile* profile = curve(Depth))
        profile->addPoint(clockMinutes(), depth);
}

void DiveCurves::addGasLabel(float depth, int gas)
{
    if (Profile* profile = curve(Depth))
        profile->addLabel(clockMinutes(), depth, gas);
}

void DiveCurves::addTextLabel(float depth, const QString& text, QColor color)
{
    if (Profile* profile = curve(Depth))
        profile->addLabel(clockMinutes(), depth, text, color, false);
}

void DiveCurves::endAll()
{
    // Ending replaces the curve in its slot: each is looked up afresh.
    for (Slot slot : {Depth, Leading, Ceiling, GF, PPO2, CNS, NDL}) {
        if (Profile* profile = curve(slot))
            profile->end();
    }
}

void DiveCurves::replot()
{
    if (PlotInterface::plot)
        PlotInterface::plot->qwtPlot->replot();
}

// Unlike replot, this repaints only at whole minutes and at most every 40 ms.
void DiveCurves::replotAtMinute()
{
    if (PlotInterface::plot && repaintDue(tracesRepaint))
        PlotInterface::plot->qwtPlot->replot();
}

PlotInterface* TissueCurves::window()
{
    PlotInterface* window = PlotInterface::cptPlot;
    // A window with a different number of tissue curves counts as absent, so every tissue function
    // then does nothing.
    return window && window->tissueCurves.size() == NUM_COMP ? window : nullptr;
}

void TissueCurves::addMarker(float ambientBar, float y, int gas)
{
    if (PlotInterface* tissues = window())
        tissues->addTissueMarker(ambientBar, y, gas);
}

// During a dive the range only grows, while a new dive sets it outright. With a range of 40, depth
// 35 leaves it at 40, but 35 with newDive sets 35.
void TissueCurves::fitRange(int depth, bool newDive)
{
    PlotInterface* tissues = window();
    if (tissues && (newDive || depth > tissues->tissueRange()))
        tissues->setTissueRange(depth);
}

void dumpTissues()
{
    PlotInterface* tissues = TissueCurves::window();
    if (!tissues)
        return;
    // A logged dive may go deeper than the depth it was started with.
    TissueCurves::fitRange(int(std::ceil(engineDepth() - 0.05f)), false);
    // Ambient pressure in mbar becomes the x value in bar: 4000 gives 4.0.
    const float ambient = int_I_pres_respiration * 0.001f;
    for (int i = 0; i < NUM_COMP; ++i)
        tissues->tissue(i)->addPoint(ambient, pres_tissue_N2[i] + pres_tissue_He[i]);
    if (repaintDue(tissuesRepaint))
        tissues->qwtPlot->replot();
}

void endTissues()
{
    PlotInterface* tissues = TissueCurves::window();
    if (!tissues)
        return;
    // Each curve is flushed before the single replot that follows.
    for (int i = 0; i < NUM_COMP; ++i)
        tissues->tissue(i)->flush();
    tissues->qwtPlot->replot();
}

void resetTissues()
{
    PlotInterface* tissues = TissueCurves::window();
    if (!tissues)
        return;
    for (int i = 0; i < NUM_COMP; ++i)
        tissues->tissue(i)->reset();
    // The gases of earlier dives are no longer what the curves show.
    tissues->delTissueMarkers();
    tissues->qwtPlot->replot();
}

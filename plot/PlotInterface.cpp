/*
 * Draws both plot kinds on one Qwt plot: a dive-traces window whose seven slot pointers hold the
 * curves a running simulation feeds, and a tissues window with one curve per compartment pair, an
 * ambient-pressure line and dashed M-value lines. setup picks the kind, and showTitles tells them
 * apart by whether ambientLine exists. The slots, the three curve lists and the colour map are
 * public, so a ProfileImpl can register itself in depthCurves or extraCurves when begun and take
 * its pen from the map. addCurve swaps a slot for a fresh curve and deletes the old one only when
 * no list still refers to it.
 */
#include "PlotInterface.h"

#include "CrossHair.h"
#include "ProfileImpl.h"
#include "Version.h"
#include "p2_deco.h"

#include <QSet>
#include <qwt_legend.h>
#include <qwt_plot_marker.h>

PlotInterface* PlotInterface::plot = nullptr;
PlotInterface* PlotInterface::cptPlot = nullptr;

namespace {

QPen linePen(const QColor& color, double width, Qt::PenStyle style)
{
    return QPen(QBrush(color), width, style, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// The colour map runs from red to magenta; the stops added below put yellow, green and blue at the
// quarters of any interval a caller maps onto it.
PlotInterface::PlotInterface()
    : QDialog(nullptr, Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint),
      colorMap(Qt::red, Qt::magenta, QwtColorMap::RGB)
{
    setupUi(this);
    // A window beside the main window: closing the main window ends the program anyway.
    setAttribute(Qt::WA_QuitOnClose, false);
    qwtPlot->insertLegend(new QwtLegend, QwtPlot::RightLegend);
    // With the interval 0..NUM_COMP-1 used for the tissues, compartment 0 is red, the last magenta
    // and the middle one near green.
    colorMap.addColorStop(0.25, Qt::yellow);
    colorMap.addColorStop(0.5, Qt::green);
    colorMap.addColorStop(0.75, Qt::blue);
}

// The plot deletes every item still attached when it goes, but each curve holds its plot
// curve by value and deletes its own markers: the curves must go first, and only once.
PlotInterface::~PlotInterface()
{
    // A slot's curve is also in depthCurves or extraCurves once begun, and every tissue curve is
    // in both extraCurves and tissueCurves; the set keeps one entry per curve. Empty slots add a
    // null pointer, which qDeleteAll deletes harmlessly.
    QSet<Profile*> curves;
    for (const QList<Profile*>* list : {&depthCurves, &extraCurves, &tissueCurves}) {
        for (Profile* curve : *list)
            curves.insert(curve);
    }
    for (Profile* curve : {depthCurve, ceilingCurve, leadingCurve, gfCurve, ppO2Curve, cnsCurve, ndlCurve})
        curves.insert(curve);
    qDeleteAll(curves);
}

// The title's first line is the plot kind; this part starts on the next line and closes the font
// tag it opens.
QString PlotInterface::subtitle(float firstHalfTime)
{
    QString text = QString("VARN Planner")
                   + QString(" <font size='-1'><i>v%1%2</i> - firmware <i>%3.%4%5</i>")
                         .arg(QString::number(Version::program), QString(" beta %1").arg(Version::beta),
                              QString::number(Version::firmwareMajor), QString::number(Version::firmwareMinor), " (release)");
    text += " - ZH-L16C 2002";
    // Only an exact 4.0 gives " (1a)"; showTitles passes buhlmann_ht[0][0], so any other first
    // value gives " (1b)".
    text += firstHalfTime == 4.0f ? " (1a)" : " (1b)";
    return "<br>\n" + text + "</font>";
}

void PlotInterface::setup(bool diveTraces, int maxDepth)
{
    // One picker for the window's life: several would draw several crosses.
    if (!crossHair)
        crossHair = new CrossHair(qwtPlot);

    // Only one of the two branches runs per call, and showTitles relies on that: ambientLine
    // exists only in a tissues window.
    if (diveTraces)
        setupDiveTraces();
    else
        setupTissues(maxDepth);
}

void PlotInterface::setupDiveTraces()
{
    // A slot that already holds a curve has it ended and replaced by a fresh one with the same
    // enabled flag, so a second setup starts clean traces.
    for (Profile** slot : {&depthCurve, &gfCurve, &ppO2Curve, &cnsCurve, &ndlCurve, &ceilingCurve, &leadingCurve})
        addCurve(*slot);

    showTitles();

    // Created once and owned by the plot; the cosmetic pen keeps its width whatever the plot's
    // scale.
    if (!surfaceLine) {
        QPen pen(Qt::DashLine);
        pen.setCosmetic(true);
        surfaceLine = new QwtPlotMarker;
        surfaceLine->setLineStyle(QwtPlotMarker::HLine);
        surfaceLine->setLinePen(pen);
        surfaceLine->setYValue(0);
        surfaceLine->attach(qwtPlot);
    }
}

void PlotInterface::setupTissues(int maxDepth)
{
    const QwtInterval compartments(0, NUM_COMP - 1);

    tissueCurves.clear();
    for (int i = 0; i < NUM_COMP; ++i) {
        ProfileImpl* tissue = new ProfileImpl(this);
        tissue->enabled = true;
        // Each curve stands for two compartments numbered NUM_COMP apart: for i = 0 the title
        // names compartment 1 and compartment 1 + NUM_COMP.
        tissue->curve.setTitle(QString("C%1+C%2").arg(i + 1).arg(i + 1 + NUM_COMP));
        QPen pen = linePen(colorMap.color(compartments, i), 1.1, Qt::SolidLine);
        tissue->curve.setPen(pen);
        tissue->curve.setRenderHint(QwtPlotItem::RenderAntialiased);
        tissue->curve.attach(qwtPlot);
        // In extraCurves so the destructor and delRuntime reach it, and in tissueCurves so
        // tissue(i) finds it by index; addTissueMarker hangs its labels on the first entry of
        // extraCurves.
        extraCurves.append(tissue);
        tissueCurves.append(tissue);
    }

    // Its existence switches showTitles to the tissue texts and lets setTissueRange run; it draws
    // tissue pressure equal to ambient pressure.
    ambientLine = new ProfileImpl(this);
    ambientLine->curve.setTitle("GF = 0");
    ambientLine->curve.setPen(linePen(Qt::black, 1.0, Qt::DashDotLine));
    ambientLine->curve.setRenderHint(QwtPlotItem::RenderAntialiased);
    ambientLine->curve.attach(qwtPlot);
    extraCurves.append(ambientLine);

    surfaceMark = new QwtPlotMarker;
    surfaceMark->setLineStyle(QwtPlotMarker::VLine);
    surfaceMark->setLinePen(QPen(QBrush(Qt::black), 0.5, Qt::DotLine));
    surfaceMark->setLabelOrientation(Qt::Vertical);
    surfaceMark->setLabelAlignment(Qt::AlignBottom | Qt::AlignLeft);
    surfaceMark->attach(qwtPlot);
    // Listed among the ambient line's markers, so the line's destructor deletes it.
    ambientLine->markers.append(surfaceMark);
    // Only here, once surfaceMark exists: the tissue branch of showTitles sets its label.
    showTitles();

    mValueLines.clear();
    for (int i = 0; i < NUM_COMP; ++i) {
        ProfileImpl* mValue = new ProfileImpl(this);
        extraCurves.append(mValue);
        mValueLines.append(mValue);
        mValue->curve.setPen(linePen(colorMap.color(compartments, i), 1.0, Qt::DashDotLine));
        mValue->curve.setRenderHint(QwtPlotItem::RenderAntialiased);
        // Untitled and kept out of the legend, so the legend lists only the tissue curves and the
        // ambient line.
        mValue->curve.setItemAttribute(QwtPlotItem::Legend, false);
        mValue->curve.attach(qwtPlot);
    }

    setTissueRange(maxDepth);
}

// The texts of the plot kind that this window shows, in the current language.
void PlotInterface::showTitles()
{
    if (ambientLine) {
        qwtPlot->setTitle(QwtText(tr("Tissues plot", "Plot title") + subtitle(buhlmann_ht[0][0]), QwtText::RichText));
        qwtPlot->setAxisTitle(QwtPlot::xBottom, tr("P. ambient (absolute, bar)", "Plot axis"));
        qwtPlot->setAxisTitle(QwtPlot::yLeft, tr("P. tissue (N2+He, bar)", "Plot axis"));
        surfaceMark->setLabel(QwtText(tr("Surface", "Plot label")));
    } else if (depthCurve) {
        qwtPlot->setTitle(QwtText(tr("Dive traces", "Plot title") + subtitle(buhlmann_ht[0][0]), QwtText::RichText));
        qwtPlot->setAxisTitle(QwtPlot::yLeft, tr("Depth [m]", "Plot axis"));
        qwtPlot->setAxisTitle(QwtPlot::xBottom, tr("time [min]", "Plot axis"));
    }
    // The stored unit lets a change of language translate the right axis title again.
    if (rightAxisUnit)
        qwtPlot->setAxisTitle(QwtPlot::yRight, tr(rightAxisUnit, "Plot axis"));
}

void PlotInterface::setRightAxisUnit(const char* unit)
{
    // Only the pointer is kept, so unit must stay valid as long as the window; ProfileImpl passes
    // string literals.
    rightAxisUnit = unit;
    qwtPlot->setAxisTitle(QwtPlot::yRight, tr(unit, "Plot axis"));
}

// An open window follows a change of language at once, as the main window does; the labels of
// curves already drawn stay as they were drawn.
void PlotInterface::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        // The form clears the window title, which the main window gives and translates.
        const QString title = windowTitle();
        retranslateUi(this);
        setWindowTitle(title);
        showTitles();
        // The titles changed above are shown only after a replot.
        qwtPlot->replot();
    }
    // The base class still receives every event, language changes included.
    QDialog::changeEvent(e);
}

void PlotInterface::setTissueRange(int maxDepth)
{
    if (!ambientLine)
        return;
    tissueDepth = maxDepth;
    // Worked example: if int_I_pres_surface is 1000, surface is 1.0, and maxDepth 40 gives bottom
    // 1.0 + 4.0 = 5.0; every 10 of depth adds 1 on the axes.
    const double surface = int_I_pres_surface * 0.001;
    const double bottom = surface + maxDepth / 10.0;

    // Two points on y = x span the range as a straight line.
    ambientLine->curve.setSamples(QVector<double>{surface, bottom}, QVector<double>{surface, bottom});
    surfaceMark->setXValue(surface);
    // The pressure axis starts at a fixed 0.7, the tissue axis at 0; both end at bottom.
    qwtPlot->setAxisScale(QwtPlot::xBottom, 0.7, bottom);
    qwtPlot->setAxisScale(QwtPlot::yLeft, 0, bottom);
    // Each M-value line is y = x / b + a at both ends: with a = 0.5 and b = 0.8, x = 1.0 gives
    // 1.75.
    for (int i = 0; i < NUM_COMP; ++i) {
        const double a = buhlmann_ab[i][0];
        const double b = buhlmann_ab[i][1];
        mValueLines.at(i)->curve.setSamples(QVector<double>{surface, bottom},
                                           QVector<double>{surface / b + a, bottom / b + a});
    }

    qwtPlot->replot();
}

void PlotInterface::setStyle()
{
    // Qwt colours a zero-width interval black: a single curve must still be red.
    const QwtInterval range(0, qMax(depthCurves.size() - 1, 1));
    // Three curves map onto 0..2: k = 0 red, k = 1 green, k = 2 magenta, so adding a curve
    // recolours the earlier ones.
    for (int k = 0; k < depthCurves.size(); ++k) {
        if (ProfileImpl* curve = dynamic_cast<ProfileImpl*>(depthCurves.at(k)))
            curve->curve.setPen(linePen(colorMap.color(range, k), 1.0, Qt::SolidLine));
    }
}

void PlotInterface::addCurve(Profile*& slot)
{
    // The slot is nulled before end(), so that end() finds the old curve in no slot and does not
    // call addCurve for it again.
    ProfileImpl* old = dynamic_cast<ProfileImpl*>(slot);
    ProfileImpl* fresh = new ProfileImpl(this);
    if (old) {
        slot = nullptr;
        fresh->enabled = old->enabled;
        old->end();
    }
    slot = fresh;
    // A curve that was never drawn is in no list: nothing else refers to it any more.
    if (old && !isListed(old))
        delete old;
}

bool PlotInterface::isListed(Profile* curve) const
{
    return depthCurves.contains(curve) || extraCurves.contains(curve) || tissueCurves.contains(curve);
}

// i must be in 0..NUM_COMP-1 after setupTissues; in a dive-traces window tissueCurves is empty.
Profile* PlotInterface::tissue(int i)
{
    return tissueCurves.at(i);
}

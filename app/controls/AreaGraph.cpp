/*
 * Turns a list of battery samples into up to three filled shapes, rebuilt from scratch at each
 * redraw. The setters for width and samples store the value first and then let a change handler
 * decide whether to redraw; a reported size or EndUpdate can lead there too. A new height, range
 * or colour waits for the next redraw. Between BeginUpdate and EndUpdate the shapes stay as they
 * were.
 */
#include "app/controls/AreaGraph.h"

#include "platform/foundation/DateTime.h"
#include "shared/StringsConstant.h"

#include <algorithm>
#include <utility>

namespace Zandrell::Controls {

namespace {

constexpr std::int32_t SlotsPerDay = 144;

// Every instance starts from the same empty sequence.
std::shared_ptr<const AreaGraph::SampleList> DefaultDataSourceList()
{
    static const auto empty = std::make_shared<const AreaGraph::SampleList>();
    return empty;
}

} // namespace

AreaGraph::AreaGraph() : dataSourceList_(DefaultDataSourceList()) {}

void AreaGraph::SetAreaWidth(double value)
{
    const double old = std::exchange(areaWidth_, value);
    OnAreaWidthChanged(old, value);
}

// Copies the sequence only: the entries are shared pointers, so the copy refers to the same sample
// objects as the stored list.
std::shared_ptr<AreaGraph::SampleList> AreaGraph::DataSourceList() const
{
    if (!dataSourceList_) {
        return nullptr;
    }
    return std::make_shared<SampleList>(*dataSourceList_);
}

void AreaGraph::SetDataSourceList(std::shared_ptr<const SampleList> value)
{
    auto old = std::exchange(dataSourceList_, std::move(value));
    OnDataSourceListChanged(old, dataSourceList_);
}

void AreaGraph::BeginUpdate()
{
    isUpdating_ = true;
}

void AreaGraph::EndUpdate()
{
    isUpdating_ = false;
    UpdatePath();
}

void AreaGraph::OnSizeChanged(double width, double height)
{
    // The redraw works from AreaWidth, not from the reported size, so a report that matches
    // AreaWidth brings nothing new.
    if (height == 0 || width == 0 || width == AreaWidth()) {
        return;
    }
    UpdatePath();
}

void AreaGraph::OnAreaWidthChanged(double oldValue, double newValue)
{
    if (newValue != oldValue && newValue > 0) {
        UpdatePath();
    }
}

void AreaGraph::OnDataSourceListChanged(const std::shared_ptr<const SampleList>& oldValue,
                                        const std::shared_ptr<const SampleList>& newValue)
{
    // A null or empty list is stored without a redraw, so the previous shapes stay until something
    // else redraws.
    if (newValue != oldValue && newValue && !newValue->empty()) {
        UpdatePath();
    }
}

AreaGraphShape AreaGraph::MakeShape(AreaGraphFigure figure, double opacity) const
{
    AreaGraphShape shape;
    shape.Figure = std::move(figure);
    shape.Fill = ColorBrush();
    shape.FillOpacity = opacity;
    return shape;
}

void AreaGraph::UpdatePath()
{
    // Written as negations so that not-a-number stops here too.
    if (!(AreaWidth() > 0) || !(AreaHeight() > 0)) {
        return;
    }
    // Set before the update check, so the requested size follows the area even while updates are
    // held.
    width_ = AreaWidth();
    height_ = AreaHeight();
    if (isUpdating_) {
        return;
    }
    // Cleared before the samples are looked at, so a redraw without usable samples leaves an empty
    // drawing.
    children_.clear();

    SampleList samples;
    if (auto copy = DataSourceList()) {
        // A null entry has nothing to draw; skipping it beats a crash.
        for (auto& sample : *copy) {
            if (sample) {
                samples.push_back(std::move(sample));
            }
        }
    }
    if (samples.empty() || RangeFactor() == 0) {
        return;
    }

    // The two hundreds cancel out: a slot is AreaWidth / RangeFactor wide. With width 288 and
    // range 144, slot 72 lies at x 144; a level of 40 at height 200 lies at y 80.
    const double sx = AreaWidth() / 100;
    const double sy = AreaHeight() / 100;
    const double sr = 100.0 / RangeFactor();
    // Slots are 64-bit so that a wild day offset cannot overflow.
    const auto x = [&](std::int64_t slot) { return static_cast<double>(slot) * sx * sr; };

    Platform::DateTime firstDay;
    std::int32_t firstDate = 0;
    if (RangeFactor() <= SlotsPerDay) {
        firstDate = samples.front()->Date();
        firstDay = samples.front()->DateTimeStamp();
    } else {
        // Whole days ending today: a range of 1008 gives 7 days, so slot 0 belongs to the day six
        // days ago.
        const std::int32_t days = RangeFactor() / SlotsPerDay;
        firstDay = Platform::DateTime::Now().AddDays(1 - days);
        firstDate = Shared::StringsConstant::GetDateInInt(firstDay);
    }

    AreaGraphFigure main{Point{0, 0}, {}};
    main.Lines.reserve(samples.size() + 2);
    std::int64_t dayOffset = 0;
    std::int32_t trackedDate = firstDate;
    std::int64_t firstSlot = 0;
    double firstLevel = 0;
    std::int64_t lastSlot = 0;
    double lastX = 0;
    double lastLevel = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto& sample = *samples[i];
        // The offset is worked out again only when the date rises; samples of the same day reuse
        // it. A sample two days after firstDay in group 10 lands on slot 2 * 144 + 10 = 298.
        if (sample.Date() > trackedDate) {
            const auto days = (sample.DateTimeStamp().Date() - firstDay.Date()).Days();
            dayOffset = std::int64_t{SlotsPerDay} * days;
        }
        trackedDate = sample.Date();
        const std::int64_t slot = sample.TimeRangeGroup() + dayOffset;
        const Point point{x(slot), sample.Percentage() * sy};
        if (i == 0) {
            firstSlot = slot;
            firstLevel = point.Y;
            main.Lines.push_back(Point{point.X, 0});
        }
        main.Lines.push_back(point);
        lastSlot = slot;
        lastX = point.X;
        lastLevel = point.Y;
    }
    main.Lines.push_back(Point{lastX, 0});

    // The flat figures get a point per slot of the range only: slots outside it lie on the same
    // line, so one point at the far end draws the same area however wild a stored slot is.
    const std::int64_t range = RangeFactor();
    AreaGraphFigure leadIn{Point{0, 0}, {}};
    for (std::int64_t s = 0; s <= std::min(firstSlot, range); ++s) {
        leadIn.Lines.push_back(Point{x(s), firstLevel});
    }
    if (firstSlot > range) {
        leadIn.Lines.push_back(Point{x(firstSlot), firstLevel});
    }
    // Ends 2 units past the first slot, so the slanted closing edge reaches into the main area.
    leadIn.Lines.push_back(Point{x(firstSlot) + 2, 0});

    children_.push_back(MakeShape(std::move(main), 1.0));
    children_.push_back(MakeShape(std::move(leadIn), 1.0));

    // Carries the last level on to the end of the range, fainter than the rest. With range 144 and
    // last slot 100, the loop adds slots 101 to 144.
    if (lastSlot < RangeFactor()) {
        AreaGraphFigure tail{Point{lastX, 0}, {}};
        tail.Lines.push_back(Point{x(lastSlot), lastLevel});
        for (std::int64_t s = std::max(lastSlot + 1, std::int64_t{0}); s <= range; ++s) {
            tail.Lines.push_back(Point{x(s), lastLevel});
        }
        tail.Lines.push_back(Point{x(RangeFactor()), 0});
        children_.push_back(MakeShape(std::move(tail), 0.4));
    }
}

} // namespace Zandrell::Controls

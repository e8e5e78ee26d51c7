#include "platform/toy/controller/ToyControllers.h"

#include <cmath>

namespace lunko::detail {
namespace {

template <class Integer>
Integer wrapped(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<Integer>(static_cast<std::int64_t>(std::fmod(value, 0x1p32)));
}

} // namespace

void ButtonController::dispatchButtonEvent(EventType<ButtonControllerEvent> type)
{
    dispatchEvent(ButtonControllerEvent{{type, *this}});
}

void HotspotController::dispatchHotspotEvent(std::string hotspot, std::string tag,
                                             EventType<HotspotControllerEvent> type)
{
    dispatchEvent(HotspotControllerEvent{{type, *this}, std::move(hotspot), std::move(tag)});
}

void RFIDController::dispatchRFIDEvent(std::string rfid, std::string tag, EventType<RFIDControllerEvent> type)
{
    dispatchEvent(RFIDControllerEvent{{type, *this}, std::move(rfid), std::move(tag)});
}

void PotentiometerController::dispatchPotentiometerEvent(double value)
{
    dispatchEvent(
        PotentiometerControllerEvent{{PotentiometerControllerEvent::UPDATE, *this}, wrapped<std::uint32_t>(value)});
}

void PiezoController::dispatchPiezoEvent(double value)
{
    dispatchEvent(PiezoControllerEvent{{PiezoControllerEvent::UPDATE, *this}, wrapped<std::uint32_t>(value)});
}

void AccelerometerController::dispatchAccelerometerEvent(double x, double y, double z, double timestamp)
{
    dispatchEvent(AccelerometerControllerEvent{
        {AccelerometerControllerEvent::UPDATE, *this}, x, y, z, wrapped<std::int32_t>(timestamp)});
}

void AccelerometerController::dispatchDiscreteTiltEvent(EventType<DiscreteTiltEvent> type)
{
    dispatchEvent(DiscreteTiltEvent{{type, *this}});
}

void AccelerometerController::dispatchContinuousTiltEvent(double horizontalAngle, double verticalAngle)
{
    dispatchEvent(ContinuousTiltEvent{{ContinuousTiltEvent::UPDATE, *this}, horizontalAngle, verticalAngle});
}

void AccelerometerController::dispatchShakeEvent()
{
    dispatchEvent(ShakeEvent{{ShakeEvent::SHAKE, *this}});
}

} // namespace lunko::detail

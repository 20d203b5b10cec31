/*
 * Builds a panel of buttons, two to a row, that play the vibration types through the service.
 */
#include "economy/haptics/VibrationsDebug.h"

#include "economy/haptics/VibrationsService.h"
#include "engine/core/EnumNames.h"

namespace pindra::economy {

using gameplay::VibrationType;

void VibrationsDebug::Build(DebugSheet sheet) {
    DebugSheet row = sheet.AddRow();
    for (const VibrationType type : EnumValues<VibrationType>) {
        // `None` has no preset, so its button would do nothing.
        if (type == VibrationType::None)
            continue;
        if (row.Object().ChildCount() == 2)
            row = sheet.AddRow();
        // The type is captured by value, as the click comes long after the loop.
        row.AddButton(fmt::format("Vibrate{}", EnumName(type)), EnumName(type),
                      [type] { ResolveService<VibrationsService>().Play(type); });
    }
}

} // namespace pindra::economy

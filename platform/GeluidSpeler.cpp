#include "GeluidSpeler.h"

#include "AudioApparaat.h"

namespace platform {

bool speelGeluidUitGeheugen(const QByteArray& wav)
{
    if (wav.isEmpty())
        return false;
    return AudioApparaat::instantie().speelEffectEnWacht(wav);
}

} // namespace platform

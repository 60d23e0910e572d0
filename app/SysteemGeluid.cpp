/*
 * Adapts the game's sound interface to the Geluid layer, carrying each sound image as a
 * std::string of raw bytes.
 */
#include "SysteemGeluid.h"

#include "audio/Geluid.h"

std::string SysteemGeluid::laad(const std::string& naam)
{
    const QByteArray beeld = Geluid::LaadGeluid(QString::fromStdString(naam));
    return std::string(beeld.constData(), static_cast<std::size_t>(beeld.size()));
}

void SysteemGeluid::speel(const std::string& beeld)
{
    // fromRawData wraps the string's bytes without copying them, which holds because SpeelGeluid
    // returns only when the sound has ended.
    Geluid::SpeelGeluid(QByteArray::fromRawData(beeld.data(), static_cast<qsizetype>(beeld.size())));
}

#include "phrase/catalogue.h"

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace phrase {
namespace {

// A phrase holds only what the on-screen keyboard can type, or it could never be guessed.
constexpr auto catalogue = std::to_array<Entry>({
    {U"COMIDA", U"HAMBURGUESA CON PAPAS"},
    {U"COMIDA", U"ESPAGUETI CON ALBONDIGAS"},
    {U"COMIDA", U"FILETE Y SALSA"},
    {U"COMIDA", U"OMELET CON JAMON"},
    {U"COMIDA", U"PAN CON MERMELADA"},
    {U"OBJETOS DE S/CLASES", U"LIBRO Y MARCATEXTO"},
    {U"OBJETOS DE S/CLASES", U"LIBRETA Y PLUMA"},
    {U"OBJETOS DE S/CLASES", U"LAPIZ CON BORRADOR"},
    {U"OBJETOS DE S/CLASES", U"REGLA Y ESCUADRA"},
    {U"OBJETOS DE S/CLASES", U"CALCULADORA Y PAPEL"},
    {U"CLIMAS", U"NUBLADO CON VIENTO"},
    {U"CLIMAS", U"SOLEADO Y CALIENTE"},
    {U"CLIMAS", U"FRIO CON NIEVE"},
    {U"CLIMAS", U"FRESCO CON BRISA"},
    {U"CLIMAS", U"SECO Y CALIENTE"},
    {U"ROPA Y/O COMPLEMENTOS", U"PLAYERA Y CHAQUETA"},
    {U"ROPA Y/O COMPLEMENTOS", U"ZAPATOS CON AGUJETAS"},
    {U"ROPA Y/O COMPLEMENTOS", U"SUETER TEJIDO"},
    {U"ROPA Y/O COMPLEMENTOS", U"BLUSA Y ZAPATOS"},
    {U"ROPA Y/O COMPLEMENTOS", U"BUFANDA Y GUANTES"},
    {U"MEDIOS DE TRANSPORTE", U"AUTOMOVIL Y BICICLETA"},
    {U"MEDIOS DE TRANSPORTE", U"METRO SUBTERRANEO"},
    {U"MEDIOS DE TRANSPORTE", U"MOTOCICLETA Y TRANVIA"},
    {U"MEDIOS DE TRANSPORTE", U"TAXI Y MINIBUS"},
    {U"MEDIOS DE TRANSPORTE", U"BARCO Y AVION"},
});

}  // namespace

const Entry& entryAt(float chance) {
    // In double precision: a product rounded to float could cross into the next row.
    return catalogue.at(static_cast<std::size_t>(static_cast<double>(chance) * catalogue.size()));
}

float chanceFromSeed(std::uint64_t seed) {
    // As many bits as a float holds exactly, so the result can never round up to 1.
    constexpr int bits = std::numeric_limits<float>::digits;
    std::mt19937_64 generator{seed};
    return std::ldexp(static_cast<float>(generator() >> (64 - bits)), -bits);
}

float chanceFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return chanceFromSeed(static_cast<std::uint64_t>(now.count()));
}

}  // namespace phrase

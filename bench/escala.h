#pragma once
// What the two programs of the large database (scale_lists, scale_road) share: their options,
// the connection bench/run hands them, and the columns and percentiles of their tables.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/g_empresas.h"
#include "core/login_state.h"
#include "platform/db/connection.h"

namespace bench::escala {

inline db::Connection& cn() { return *Publico::vg_Conexion; }

// Signs `usuario` in as the login leaves it (his level, the server's date, company 1); the
// program ends when the user is not in the database.
inline void entra(const char* programa, const std::string& usuario, std::int16_t agente = 0) {
  db::Resultset rs = cn().openResultset("SELECT nivel, current_date FROM g_paswor WHERE usuario = $1", {usuario});
  if (rs.eof()) {
    std::fprintf(stderr, "%s: no user %s in the database\n", programa, usuario.c_str());
    std::exit(1);
  }
  Publico::vg_Usuario = usuario;
  Publico::vg_Nivel = static_cast<std::int16_t>(rs.value(0).toInteger());
  Publico::vg_FechaServidor = rs.value(1).toDate();
  Publico::vg_ModoConexion = 2;
  Publico::vg_Agente = agente;
  Publico::vg_Empresa->Trae(1);
}

// A value the bench needs to choose its rows (not a measured statement); "" when none.
inline std::string valor(const std::string& sql, const db::Params& valores = {}) {
  db::Resultset rs = cn().openResultset(sql, valores);
  return rs.eof() || rs.value(0).isNull() ? std::string() : rs.value(0).toString();
}

struct Opciones {
  int repeticiones = 15;  // --repetitions=N (3 at least)
  std::string filtro;     // --filter=TEXT: the cases whose name holds it
  bool bandera = false;   // the program's own switch (--plans, --boxes)
};

inline Opciones leeOpciones(int argc, char** argv, std::string_view bandera) {
  Opciones o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a(argv[i]);
    if (a.starts_with("--repetitions=")) o.repeticiones = std::max(3, std::atoi(argv[i] + 14));
    else if (a.starts_with("--filter=")) o.filtro = std::string(a.substr(9));
    else if (a == bandera) o.bandera = true;
  }
  return o;
}

// The large database's connection string, which bench/run --scale sets; nullptr (and said on
// the error output) when the program was started by hand.
inline const char* conexion(const char* programa) {
  const char* conninfo = std::getenv("ZEN_BENCH_CONNINFO");
  if (!conninfo) std::fprintf(stderr, "%s: run it through bench/run --scale (ZEN_BENCH_CONNINFO)\n", programa);
  return conninfo;
}

// `texto` filled with blanks to `ancho` characters (not bytes: the names hold accents).
inline std::string columna(std::string texto, std::size_t ancho) {
  std::size_t caracteres = 0;
  for (const char ch : texto)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++caracteres;
  if (caracteres < ancho) texto.append(ancho - caracteres, ' ');
  return texto;
}

// The p-th quantile (0 to 1) of the times, between the two nearest ranks.
inline double percentil(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const double i = p * static_cast<double>(v.size() - 1);
  const auto lo = static_cast<std::size_t>(i);
  const std::size_t hi = std::min(lo + 1, v.size() - 1);
  return v[lo] + (v[hi] - v[lo]) * (i - static_cast<double>(lo));
}

}  // namespace bench::escala

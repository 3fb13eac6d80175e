/*
 * Implements the receipt-list helpers: splitting and searching comma-separated receipt numbers,
 * keeping that text and a running total in step with the ticks, building the v_anticipos filter,
 * filling a list from a result set and ticking the receipts a saved plan holds. Each helper reads
 * a list through the column layout set out in the header, with column 1 as the tick and column 2
 * as the receipt number.
 */
#include "plan/recibos.h"

#include <vector>

#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace plan {

namespace {

std::string Texto(const vb::Variant& v) { return Publico::ValidaNulo(v); }

// The comma-separated items of `lista`, trimmed.
std::vector<std::string> Partes(const std::string& lista) {
  // Each comma gives one more item, even at the end. "12, 7," gives "12", "7" and "", and "" gives
  // one empty item.
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  while (inicio <= lista.size()) {
    std::size_t fin = lista.find(',', inicio);
    if (fin == std::string::npos) fin = lista.size();
    partes.push_back(vb::Trim(lista.substr(inicio, fin - inicio)));
    inicio = fin + 1;
  }
  return partes;
}

// A short name used inside this file for ReciboListado.
bool Listado(const std::string& lista, const std::string& numero) { return ReciboListado(lista, numero); }

}  // namespace

bool ReciboListado(const std::string& listados, const std::string& numero) {
  // The comparison ignores case and surrounding blanks. An empty or blank number is never listed,
  // so the empty items Partes can give never match.
  const std::string buscado = vb::UCase(vb::Trim(numero));
  if (buscado.empty()) return false;
  for (const std::string& parte : Partes(listados))
    if (vb::UCase(parte) == buscado) return true;
  return false;
}

// Example: listados "5,9", with row 5 unticked for 100, row 9 ticked for 50 and row 11 ticked for
// 30. Receipt 5 leaves (-100, leaving "9") and 11 joins (+30, giving "9,11"), so the answer is
// -70.
vb::Currency SigueMarcados(const forms::XArray& lista, std::string& listados) {
  vb::Currency cambio;
  std::vector<std::string> quitados;
  for (int i = 0; i <= lista.UpperBound(1); ++i) {
    const std::string recibo = vb::Trim(Texto(lista(i, 2)));
    // Skips ticked rows, receipts not named, and receipts already taken off, so a receipt shown on
    // several rows is subtracted once.
    if (ReciboMarcado(lista, i) || !Listado(listados, recibo) || Listado(vb::Join(quitados, ","), recibo)) continue;
    bool otraMarcada = false;
    // Any other row of the same receipt (trimmed, case ignored) that is ticked keeps the receipt
    // named.
    for (int j = 0; j <= lista.UpperBound(1); ++j)
      if (ReciboMarcado(lista, j) && vb::UCase(vb::Trim(Texto(lista(j, 2)))) == vb::UCase(recibo)) otraMarcada = true;
    if (otraMarcada) continue;
    // An amount that does not parse still takes the receipt out of listados, but does not change
    // the total.
    if (const auto monto = vb::Currency::parse(Texto(lista(i, 4)))) cambio -= *monto;
    quitados.push_back(recibo);
  }
  if (!quitados.empty()) {
    // Rebuilds listados without the removed receipts, dropping empty items along the way.
    std::string quedan;
    for (const std::string& parte : Partes(listados))
      if (!parte.empty() && !Listado(vb::Join(quitados, ","), parte)) quedan += (quedan.empty() ? "" : ",") + parte;
    listados = quedan;
  }
  return cambio + AgregaMarcados(lista, listados);
}

bool ReciboMarcado(const forms::XArray& lista, int fila) {
  const vb::Variant& marca = lista(fila, 1);
  // Only -1 counts as ticked. Null, Empty and any other number read as unticked.
  return !marca.isNull() && !marca.isEmpty() && marca.toLong() == -1;
}

vb::Currency AgregaMarcados(const forms::XArray& lista, std::string& listados) {
  vb::Currency suma;
  std::string nuevos;
  for (int i = 0; i <= lista.UpperBound(1); ++i) {
    if (!ReciboMarcado(lista, i)) continue;
    const std::string recibo = Texto(lista(i, 2));
    // Checking nuevos as well makes a receipt ticked on two rows count once.
    if (Listado(listados, recibo) || Listado(nuevos, recibo)) continue;
    if (const auto monto = vb::Currency::parse(Texto(lista(i, 4)))) suma += *monto;
    nuevos += (nuevos.empty() ? "" : ",") + vb::Trim(recibo);
  }
  // Blank listados are replaced rather than given a leading comma.
  if (vb::Trim(listados).empty())
    listados = nuevos;
  else if (!nuevos.empty())
    listados += "," + nuevos;
  return suma;
}

std::string RecibosLibresODelPlan(int parametro) {
  // For example, parametro 3 gives "... OR (numope <> 0 AND numope = $3))".
  return "((numope = 0 AND anticipoap <> 'S') OR (numope <> 0 AND numope = $" + std::to_string(parametro) + "))";
}

int LlenaRecibos(db::Resultset& recibos, forms::XArray& lista, const forms::XArray& otra, int ultimaColumna) {
  // Rows are collected first and lista is resized only at the end, so a failure while reading
  // leaves lista untouched.
  std::vector<std::vector<vb::Variant>> filas;
  for (; !recibos.eof(); recibos.moveNext()) {
    const std::string recibo = Texto(recibos.value("recibo"));
    const std::string tipomov = Texto(recibos.value("tipomov"));
    bool enLaOtra = false;
    for (int i = 0; i <= otra.UpperBound(1); ++i)
      if (ReciboMarcado(otra, i) && Texto(otra(i, 2)) == recibo && Texto(otra(i, 8)) == tipomov) enLaOtra = true;
    if (enLaOtra) continue;
    // Row numbers count only the receipts kept, so they stay consecutive after skips.
    std::vector<vb::Variant> fila{vb::Variant(static_cast<std::int16_t>(filas.size() + 1)),
                                  vb::Variant(std::int16_t{0}),
                                  recibo,
                                  Texto(recibos.value("desctipomov")),
                                  Texto(recibos.value("importe")),
                                  Texto(recibos.value("tipopago")),
                                  Texto(recibos.value("cajero")),
                                  vb::Format(recibos.value("fecha"), "dd/mm/yyyy"),
                                  tipomov,
                                  Texto(recibos.value("observ")),
                                  Texto(recibos.value("cliente"))};
    if (ultimaColumna >= 12) {
      fila.emplace_back(Texto(recibos.value("factura")));
      fila.emplace_back(Texto(recibos.value("uuid")));
    }
    filas.push_back(std::move(fila));
  }
  const int n = static_cast<int>(filas.size());
  // With no receipts, n is 0 and the upper row bound becomes -1, an empty list.
  lista.ReDim(0, n - 1, 0, ultimaColumna);
  // Values past ultimaColumna are dropped.
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < static_cast<int>(filas[static_cast<std::size_t>(r)].size()) && c <= ultimaColumna; ++c)
      lista(r, c) = std::move(filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  return n;
}

void MarcaRecibos(forms::XArray& lista, bool anticipos, std::int32_t numope, std::string_view cliente) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      std::string("SELECT numfi, importe, tipmov FROM ") + (anticipos ? "v_anticipo_ef" : "v_anticipo_ch") +
          " WHERE numope = $1 AND clacli = $2",
      {numope, vb::Trim(std::string(cliente))}, db::CursorType::Static);
  // Each receipt of the plan is tried against every row, so one receipt can tick several rows. Val
  // makes "0012" equal "12".
  for (; !rs.eof(); rs.moveNext())
    for (int i = 0; i <= lista.UpperBound(1); ++i)
      if (vb::Val(Texto(rs.value("numfi"))) == vb::Val(Texto(lista(i, 2))) &&
          vb::Val(Texto(rs.value("importe"))) == vb::Val(Texto(lista(i, 4))) &&
          vb::Trim(Texto(rs.value("tipmov"))) == vb::Trim(Texto(lista(i, 5))))
        lista(i, 1) = vb::Variant(std::int16_t{-1});
}

}  // namespace plan

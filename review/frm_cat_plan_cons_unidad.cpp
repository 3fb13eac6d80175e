// The review window's field handlers: the unit look-up by serial with its descriptions and the
// branch's managers, the prospect's name, the customer key of a name entry, the text fields'
// changes and the tab control's guard.
#include <string>

#include "core/aviso.h"
#include "core/publico.h"
#include "core/sql_utils.h"
#include "platform/vb/strings.h"
#include "review/frm_cat_plan_cons.h"

namespace {

// The first column of the first row of `sql` bound to `valores`, run through the cursor layer;
// nothing without a row.
std::optional<std::string> Primero(const std::string& sql, const db::Params& valores) {
  std::optional<std::string> valor;
  SQL_utils::AgregaSQL(sql);
  SQL_utils::EjecutaSQL("", valores);
  while (SQL_utils::SiguienteRenglon())
    if (!valor) valor = SQL_utils::Campo(1);
  return valor;
}

}  // namespace

// The unit of the serial: its fields, key and branch from the new units (with its model's brand)
// or the used units, then the branch's sales manager as "Gerencia".
void frm_cat_plan_cons::BuscaUnidad() {
  const std::string serie = txt_catalogos[kSerie].Text();
  if (serie.empty()) return;
  vm_numinv1 = 0;
  vm_numinv2 = 0;
  const std::string tipo = cmb_movs[1].Text();
  auto noEncontrada = [this] {
    Publico::Aviso("No se encontró el registro.", forms::vbInformation);
    txt_catalogos[kSerie].Text("");
    Enfoca(txt_catalogos[kSerie]);
  };
  if (tipo == "NUEVO") {
    SQL_utils::AgregaSQL(
        "SELECT a.nummod, a.cvemod, a.presenta, a.descpres, a.desccext, a.nummotor, b.marca, a.localida, a.tipovta,"
        " a.numinv1, a.numinv2 FROM v_unidad a, v_modelo b WHERE a.nummod = b.numero AND a.cvemod = b.clave"
        " AND a.numserie = $1");
    SQL_utils::EjecutaSQL("", {serie});
    bool hay = false;
    std::string c[12];
    while (SQL_utils::SiguienteRenglon())
      if (!hay) {
        hay = true;
        for (int i = 1; i <= 11; ++i) c[i] = SQL_utils::Campo(i);
      }
    if (!hay) {
      noEncontrada();
    } else {
      const auto modelo = static_cast<std::int32_t>(vb::Val(c[1]));
      msk_catalogos.Text(vb::Format(vb::Variant(modelo), "00") + vb::Format(vb::Variant(c[2]), "@@@@@@@@"));
      txt_catalogos[kPaquete].Text(c[3]);
      txt_catalogos[kColor].Text(c[5]);
      txt_catalogos[kMotor].Text(c[6]);
      txt_catalogos[kMarca].Text(c[7]);
      txt_catalogos[kAnio].Text(std::to_string(modelo + 2000));
      vm_localidad = static_cast<std::int16_t>(vb::Val(c[8]));
      vm_tipovta_unidad = c[9];
      vm_numinv1 = static_cast<std::int16_t>(vb::Val(c[10]));
      vm_numinv2 = static_cast<std::int32_t>(vb::Val(c[11]));
      trae_descripciones_unidad();
    }
  } else if (tipo == "USADO") {
    SQL_utils::AgregaSQL(
        "SELECT a.descrip1, a.anomod, a.nummotor, a.colext, a.numinv1, a.numinv2, a.localida, a.marca"
        " FROM v_usadas a WHERE a.numserie = $1");
    SQL_utils::EjecutaSQL("", {serie});
    bool hay = false;
    std::string c[9];
    while (SQL_utils::SiguienteRenglon())
      if (!hay) {
        hay = true;
        for (int i = 1; i <= 8; ++i) c[i] = SQL_utils::Campo(i);
      }
    if (!hay) {
      noEncontrada();
    } else {
      txt_catalogos[kDescripcionModelo].Text(c[1]);
      txt_catalogos[kAnio].Text(c[2]);
      txt_catalogos[kMotor].Text(c[3]);
      txt_catalogos[kColor].Text(c[4]);
      txt_catalogos[kMarca].Text(c[8]);
      vm_numinv1 = static_cast<std::int16_t>(vb::Val(c[5]));
      vm_numinv2 = static_cast<std::int32_t>(vb::Val(c[6]));
      vm_localidad = static_cast<std::int16_t>(vb::Val(c[7]));
      if (auto gerente = Primero("SELECT gtecred FROM v_locali WHERE clave = $1", {vm_localidad}))
        txt_catalogos[kGerencia].Text(vb::Trim(*gerente));
    }
  }
  if (auto gerente = Primero("SELECT gtevent FROM v_locali WHERE clave = $1", {vm_localidad}))
    txt_catalogos[kGerencia].Text(*gerente);
}

void frm_cat_plan_cons::trae_descripciones_unidad() {
  const std::string modelo = vb::Trim(msk_catalogos.Text());
  const auto numero = static_cast<std::int32_t>(vb::Val(vb::Left(modelo, 2)));
  const std::string clave = vb::Trim(vb::Mid(modelo, 3));
  if (auto d = Primero("SELECT descrip FROM v_modelo WHERE numero = $1 AND clave = $2", {numero, clave}))
    txt_catalogos[kDescripcionModelo].Text(vb::Trim(*d));
  if (auto d = Primero("SELECT descrip FROM v_presen WHERE clave_num = $1 AND clave_alf = $2 AND present = $3",
                       {numero, clave, txt_catalogos[kPaquete].Text()}))
    txt_catalogos[kDescripcionVersion].Text(vb::Trim(*d));
  if (auto gerente = Primero("SELECT gtecred FROM v_locali WHERE clave = $1", {vm_localidad}))
    txt_catalogos[kGerencia].Text(vb::Trim(*gerente));
}

void frm_cat_plan_cons::muestra_prospecto_plan(std::int32_t folio) { lbl_prospecto.Caption(NombreProspecto(folio)); }

bool frm_cat_plan_cons::lee_clave_cliente() {
  if (cmb_cliente.ListCount() == 0 || cmb_cliente.ListIndex() < 0) return false;
  const std::string entrada = cmb_cliente.List(cmb_cliente.ListIndex());
  if (entrada.empty()) return false;
  const std::size_t guion = entrada.find('-');
  txt_catalogos[kClave].Text(vb::Trim(guion == std::string::npos ? entrada : entrada.substr(0, guion)));
  return true;
}

void frm_cat_plan_cons::txt_catalogos_Change(int index) {
  if (index == kClave) {
    for (int i = 1; i <= 5; ++i) txt_catalogos[i].Text("");
    cmb_cliente.Text("");
    cmb_cliente.Clear();
  } else if (index == kSerie) {
    for (int i = kMotor; i <= kMarca; ++i) txt_catalogos[i].Text("");
    msk_catalogos.Text("");
  } else if (index >= 17 && index <= 20) {
    num_catalogos[13].Enabled(true);
  }
}

// The plan's page guard: without a customer key "Cliente" cannot be left; leaving a page shows its
// main view again.
void frm_cat_plan_cons::CambioDePagina(int anterior) {
  DejaPagina(anterior, SSTab1, cmb_cliente, Frame3, Frame2, Frame4);
}

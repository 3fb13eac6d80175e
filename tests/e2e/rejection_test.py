"""The road of a rejected plan through the real program: the salesperson captures a plan (the
road's first leg), the sales manager rejects it with a reason, and the salesperson opens it
again in the capture window and saves it, back in the sales manager's pending list."""

import unittest

from desktop import Desktop
from people import expect_row, re_identify, sign_in, sign_out
from road_test import EDITOR, RIBBON, ROAD, capture, leave_work_list, open_from_work_list

REASON_TYPED = "falta la identificacion del cliente"
REASON = REASON_TYPED.upper()


def sales_rejection(d, number):
    """The sales manager rejects the plan from his work list with a reason: the plan is "P" again,
    the reason appended to the sales remarks, its unit and receipt as they were."""
    sign_in(d, "GTEVTAS", "gerente1")
    work_list, review = open_from_work_list(d, "Autorización > Gerencia Comercial", "Autorización de Ventas", number)
    review.find("Rechaza", role=RIBBON).click()
    d.answer("Confirma Rechazar el Zentrolia?", "Sí")
    reason_box = d.window("Velquor")
    reason_box.box("Introduce el Motivo del Rechazo.").type(REASON_TYPED)
    reason_box.button("Aceptar").click(step="give the reason")
    d.answer("El Zentrolia Ha sido Rechazado", "Aceptar")
    leave_work_list(d, work_list)

    expect_row(d, "the plan back in preparation with the reason in its sales remarks",
               f"SELECT status, obsvent FROM v_zentrolia WHERE numope = {number}", ["P", f", {REASON}"])
    expect_row(d, "the unit still free for the plan",
               f"SELECT u.estado FROM v_unidad u JOIN v_zentrolia z USING (numserie) WHERE z.numope = {number}", ["R"])


def reopen(d, number):
    """The salesperson opens the rejected plan again by its number in the capture window and
    saves it: it keeps its customer, unit, receipt and the manager's reason, still "P"."""
    sign_in(d, "VENTAS1", "ventas1")
    d.menu("Zentrolia > Captura")
    re_identify(d, "VENTAS1", "ventas1")
    editor = d.window(EDITOR)
    editor.box("Zentrolia").type(str(number))
    d.press("Tab", step="load the plan")
    d.wait_until(lambda: editor.box("Clave").text == ROAD.customer_key, "the plan's customer in the editor",
                 lambda: f"it shows {editor.box('Clave').text!r}")
    editor.button("Procesar").click()
    editor.button("Guardar").click()
    d.answer("Están Correctos los Datos?", "Sí")
    d.answer(f"Se Actualizó el Zentrolia No. {number}", "Aceptar")
    d.answer(f"¿Desea imprimir el Zentrolia No. {number}", "No")
    editor.button("Salir").click()
    d.answer("Desea Salir de la Ventana?", "Sí")
    sign_out(d)

    expect_row(d, "the plan saved again, prepared, with its customer, unit and the manager's reason",
               f"SELECT count(*), min(status), min(clave), min(numserie), min(obsvent) FROM v_zentrolia"
               f" WHERE numope = {number}", ["1", "P", ROAD.customer_key, ROAD.serial, f", {REASON}"])
    expect_row(d, "the receipt still held by the plan, once",
               f"SELECT count(*), min(numficha), min(anticipo) FROM v_zentrolia_ant WHERE numope = {number}",
               ["1", ROAD.receipt, "S"])


class Rejection(unittest.TestCase):
    def test_rejected_plan_reopened_and_saved(self):
        with Desktop("rejection") as d:
            number = capture(d)
            d.start_program()
            sales_rejection(d, number)
            d.start_program()
            reopen(d, number)


if __name__ == "__main__":
    unittest.main()

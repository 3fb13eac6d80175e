"""The road of one sale through the real program, one person after another: each leg is a
function that reads like that person's session, ends by checking what the database holds, and
leaves the program closed for the next person.

The legs so far:
  capture   the salesperson (VENTAS1) captures a plan for a demo customer: a new unit from the
            unit picker, its price from the price picker, cash terms, a cash-desk receipt as
            down payment; the plan is "P" and holds the receipt. Returns the plan's number.
The later legs (the sales manager's and the credit manager's approvals, the invoice, the
delivery) take that number, each starting the program again for its own person
(`d.start_program()`, then `sign_in`).
"""

import unittest

from desktop import Desktop
from people import expect_row, re_identify, sign_in, sign_out

CUSTOMER_KEY = "000101"  # JUAN PEREZ LOPEZ, the demo customer with a free down-payment receipt
RECEIPT = "5101"  # cashier 1's receipt of 20,000.00 for that customer, its invoice stamped
SERIAL = "KNDPM3AC5S7101003"  # the demo SPORTAGE, reserved for the salesperson
PRICE_SHOWN = "689,900.00"  # its price in this year's list
DOWN_PAYMENT_SHOWN = "20,000.00"
ON_DELIVERY = "669900"
EDITOR = "Zentrolia - Agente: LAURA MENDEZ ORTIZ"


def capture(d):
    """The salesperson captures the plan; returns its number."""
    sign_in(d, "VENTAS1", "ventas1")
    d.menu("Zentrolia > Captura")
    re_identify(d, "VENTAS1", "ventas1")
    editor = d.window(EDITOR)

    # A new plan, paid cash.
    editor.find("Tipo de Operación", role="combo box").choose("1 - CONTADO")
    editor.button("Procesar").click()

    # The customer, found by name; the focus then moves on past his key.
    editor.find("Nombre", role="combo box").type("PEREZ", expect="PEREZ")
    d.press("Enter", step="look the customer up")
    d.press("Tab")
    d.press("Tab")
    d.wait_until(lambda: editor.box("Clave").text == CUSTOMER_KEY, f"the customer's key {CUSTOMER_KEY}",
                 lambda: f"it shows {editor.box('Clave').text!r}")

    # The unit, from the unit picker.
    editor.find("Unidad", role="page tab").click()
    editor.button("...").click(step="open the unit picker")
    picker = d.window("Búsqueda por No. de Serie")
    picker.box("txt_catalogos").type(SERIAL[:8])
    d.press("Enter", step="look the serial up")
    units = picker.find("lst_unidad", role="tree")
    units.cell(units.row_with(SERIAL, col=0), 0).double_click(step="take the unit")
    d.wait_until(lambda: editor.box("Serie").text == SERIAL, "the unit's serial in the plan",
                 lambda: f"it shows {editor.box('Serie').text!r}")

    # Its price, from the price list valid today.
    editor.find("Importes", role="page tab").click()
    editor.find("Precio de Venta", role="label").click(step="open the price picker")
    prices = d.window("Lista de Precios")
    lists = prices.grid("TDBGrid1")
    lists.cell(lists.row_with("LP-VIG", col=4), 1).double_click(step="open this year's list")
    d.wait_until(lambda: prices.box("numeros(1)").text == PRICE_SHOWN, f"the list price {PRICE_SHOWN}",
                 lambda: f"it shows {prices.box('numeros(1)').text!r}")
    prices.button("Seleccionar").click(step="take the list price")
    d.wait_until(lambda: editor.box("Precio de Venta").text == PRICE_SHOWN, "the price in the plan",
                 lambda: f"it shows {editor.box('Precio de Venta').text!r}")

    # The down payment: the customer's receipt from the cash desk.
    editor.button("...", nth=0).click(step="open the receipts")
    receipts = editor.grid("TDBGrid1")
    receipts.cell(receipts.row_with(RECEIPT, col=2), 1).click(step="tick the receipt")
    editor.button("Seleccionar").click(step="take the ticked receipt")
    d.wait_until(lambda: editor.box("Anticipo").text == DOWN_PAYMENT_SHOWN, "the down payment in the plan",
                 lambda: f"it shows {editor.box('Anticipo').text!r}")

    # The rest is paid on delivery, with the invoice's payment method and use.
    editor.box("Contado/Entrega").type(ON_DELIVERY)
    editor.find("Método Pago", role="combo box").choose("PUE - PAGO EN UNA SOLA EXHIBICION")
    editor.find("Uso CFDI", role="combo box").choose("GASTOS EN GENERAL", exact=False)

    # Saved, confirmed, not printed.
    editor.button("Guardar").click()
    d.answer("Están Correctos los Datos?", "Sí")
    said = d.answer("Se Agregó el Zentrolia No. ", "Aceptar")
    number = said[len("Se Agregó el Zentrolia No. "):].strip()
    d.answer(f"¿Desea imprimir el Zentrolia No. {number}", "No")
    editor.button("Salir").click()
    d.answer("Desea Salir de la Ventana?", "Sí")
    sign_out(d)

    expect_row(d, "the plan, prepared, with its customer, unit, salesperson and terms",
               f"SELECT status, clave, numserie, tipovta || numinv1 || '/' || numinv2, agente, plista::numeric(12,2),"
               f" contado::numeric(12,2) FROM v_zentrolia WHERE numope = {int(number)}",
               ["P", CUSTOMER_KEY, SERIAL, "N1/1003", "12", "689900.00", f"{ON_DELIVERY}.00"])
    expect_row(d, "the receipt held by the plan as its down payment",
               f"SELECT numficha, importe::numeric(12,2), anticipo FROM v_zentrolia_ant WHERE numope = {int(number)}",
               [RECEIPT, "20000.00", "S"])
    expect_row(d, "the receipt marked applied at the cash desk",
               f"SELECT anticipoap FROM c_movdia WHERE recibo = {RECEIPT}", ["S"])
    return int(number)


class Road(unittest.TestCase):
    def test_one_sale_from_capture_on(self):
        with Desktop("road") as d:
            capture(d)


if __name__ == "__main__":
    unittest.main()

"""Assistive software at the desk: the sales administrator works "Control de Documentos" and the
credit manager the review window with the controls' own actions over the accessibility bus, never
the pointer: an option chosen, a search, a plan reopened, "MySales" opened; after each menu item
no menu is left open over the window it opened."""

import unittest

from desktop import Atspi, Desktop
from people import sign_in
from road_test import RIBBON, open_from_work_list

USED_PLAN = "1002"  # the demo's used-unit plan in preparation, MARIA GONZALEZ RUIZ
OPTION = ("radio button", "check box")  # an option button shows as the Qt view draws it
MYSALES_PLAN = 1005  # authorised by sales, its branch and salesperson in MySales


def no_menu_left(d, after):
    d.wait_until(lambda: not d.open_menus(), f"no menu left open after {after}",
                 lambda: f"menus shown: {d.open_menus()}")


def re_identify_by_actions(d, user, password):
    window = d.window("Introduzca Usuario y Contraseña")
    window.box("Usuario:").enter(user)
    window.box("Contraseña:").enter(password, expect="*" * len(password))
    d.press("Enter", step=f"{user} identifies again")


def checked(element):
    return element.acc.get_state_set().contains(Atspi.StateType.CHECKED)


def documents(d):
    """GTEVTAS looks the used plan up by its number and reopens it with "Modificar"."""
    sign_in(d, "GTEVTAS", "gerente1")
    d.menu_by_actions("Zentrolia > Control de Documentos")
    no_menu_left(d, "Control de Documentos")
    re_identify_by_actions(d, "GTEVTAS", "gerente1")
    window = d.window("Control de Documentos")
    used = window.find("Unidad Usada", role=OPTION)
    used.act("Toggle")
    d.wait_until(lambda: checked(used), "Unidad Usada chosen")
    window.find("txt_plan", role=("text", "spin button")).enter(USED_PLAN)
    window.button("Buscar").act("Press")
    listed = window.list("listOperaciones")
    d.wait_until(lambda: any(r and r[0].startswith(USED_PLAN) for r in listed.rows()), f"plan {USED_PLAN} listed",
                 lambda: f"rows: {listed.rows()}")
    window.button("Modificar").act("Press")
    editor = d.find("Zentrolia - Agente:", role=("frame", "internal frame", "filler", "window", "dialog"),
                    exact=False)
    d.wait_until(lambda: editor.box("Zentrolia").text == USED_PLAN, f"plan {USED_PLAN} in the editor",
                 lambda: f"it shows {editor.box('Zentrolia').text!r}")


def my_sales(d):
    """The credit manager of a Kia dealer opens the plan authorised by sales from his work list and
    presses "MySales" with the ribbon button's own action: the MySales link window opens."""
    d.sql("UPDATE daempres SET tipdis = 'K'")
    sign_in(d, "GTECRED", "credito1")
    work_list, review = open_from_work_list(d, "Autorización > Gerencia de Crédito", "Autorización de Crédito",
                                            MYSALES_PLAN)
    review.find("MySales", role=RIBBON).act("Toggle")
    d.window("My Sales")


class Assistive(unittest.TestCase):
    def test_documents_and_my_sales_through_the_bus(self):
        with Desktop("assistive") as d:
            documents(d)
            # The next person starts the program again.
            d.program_proc.kill()
            d.program_proc.wait()
            d.start_program()
            my_sales(d)


if __name__ == "__main__":
    unittest.main()

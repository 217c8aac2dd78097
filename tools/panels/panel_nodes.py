"""Builders of the engine's UI object trees shared by the panel generators: rectangles, images, texts,
labels, buttons and panel roots as the JSON templates spell them, and the screens' colours."""

INK="#2E2A4FFF"; SOFT="#7A7799FF"; WHITE="#FFFFFFFF"; GOLD="#FFB930FF"; GREEN="#3DBE7AFF"; RED="#F0606AFF"; BLUE="#4F8CF0FF"; LOSS="#5A5F8CFF"


def rt(amin=(0.5,0.5), amax=None, pos=(0,0), size=(0,0), pivot=(0.5,0.5)):
    amax = amax or amin
    return {"type":"RectTransform","fields":{"anchorMin":list(amin),"anchorMax":list(amax),"pivot":list(pivot),
            "anchoredPosition":list(pos),"sizeDelta":list(size)}}
def stretch(margin=0):
    return rt((0,0),(1,1),(0,0),(-2*margin,-2*margin))
def img(color, radius=0, ray=False, shadow=None, **extra):
    f={"color":color,"cornerRadius":radius,"raycastTarget":ray}
    if shadow: f.update({"shadowColor":shadow,"shadowBlur":18,"shadowOffset":[0,8]})
    f.update(extra)
    return {"type":"Image","fields":f}
def txt(text, size=32, color="#2E2A4FFF", bold=False, align="MiddleCenter", shadow=None):
    f={"text":text,"fontSize":size,"fontStyle":"Bold" if bold else "Normal","alignment":align,"color":color,"raycastTarget":False}
    if shadow: f.update({"shadowColor":shadow,"shadowOffset":[0,3]})
    return {"type":"Text","fields":f}
def node(name, comps, children=None, active=None):
    n={"name":name,"components":comps}
    if children: n["children"]=children
    if active is not None: n["active"]=active
    return n
def label(name, text, size, color, bold=True, r=None, shadow=None, align="MiddleCenter"):
    return node(name,[r or stretch(), txt(text,size,color,bold,align,shadow)])
def button(name, r, color, caption, size=34, radius=40, active=None, textcolor="#FFFFFFFF", extra=None):
    comps=[r, img(color,radius,True,shadow="#0000004D"),
           {"type":"Button","fields":{"transition":"ColorTint","pressedColor":"#D9D9D9FF","disabledColor":"#B0B0B0FF"}},
           {"type":"UIElement","fields":{"onClickAnimation":True,"clickAnimationSequence":[{"animation":"ButtonClick","disableSelf":False}],"clickSound":"Button"}}]
    if extra: comps+=extra
    return node(name, comps, [label("Caption", caption, size, textcolor, True, shadow="#00000040")], active)
def avatar(name, r, radius, labelsize, color="#8FA8E8FF"):
    return node(name,[r, img(color, radius, False, shadow="#00000033")],
                [label("Label","",labelsize,"#FFFFFFFF",True, shadow="#00000040")])
def panel_root(name, comp, fields, children, bg=None, ray=True):
    comps=[stretch()]
    if bg: comps.append(img(bg,0,ray))
    f={"onEnableAnimation":True,"enableAnimationSequence":[{"animation":"PanelShow","disableSelf":False}],
       "onDisableAnimation":True,"disableAnimationSequence":[{"animation":"PanelHide","disableSelf":False}]}
    f.update(fields)
    comps.append({"type":comp,"fields":f})
    return {"name":name,"layer":"UI","components":comps,"children":children}
def infinity_mark(colour):
    """The unlimited sign drawn from shapes (the font has no infinity glyph): two rings side by side,
    their holes in the badge's colour."""
    return [node("Ring%d" % i, [rt((0.5,0.5),(0.5,0.5),(x,0),(18,18)), img(WHITE,9,False)],
                 [node("Hole", [stretch(4), img(colour,5,False)])]) for i, x in enumerate((-7, 7))]


def term(label_node, name, upper=False):
    """The label shows the localisation term `name` in the player's language (upper-cased in it)."""
    fields = {"term": name}
    if upper:
        fields["upperCase"] = True
    label_node["components"].append({"type": "LocalizedText", "fields": fields})
    return label_node


def caption(button_node, name, upper=False):
    """A button's caption in the player's language."""
    term(button_node["children"][0], name, upper)
    return button_node

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Error de comprobación de rango</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>All solutions</source>
        <translation>Todas las soluciones</translation>
    </message>
    <message>
        <source>Find all solutions</source>
        <translation>Buscar todas las soluciones</translation>
    </message>
    <message>
        <source>Click a solution to view it</source>
        <translation>Haga clic en una solución para verla</translation>
    </message>
    <message>
        <source>Solution list</source>
        <translation>Lista de soluciones</translation>
    </message>
    <message>
        <source>Find largest set of co-existing solutions</source>
        <translation>Buscar el mayor conjunto coexistente</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Find smallest set of covering solutions</source>
        <translation>Buscar el menor conjunto de cobertura</translation>
    </message>
    <message>
        <source>Eight queens, and no queen attacks another</source>
        <translation>Ocho reinas, y ninguna reina ataca a otra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Eight Queens is a classic chessboard problem requiring that you place eight queens on a 
standard 8x8 chessboard with no queen threatening another.  Queens can move many 
spaces  in a vertical, horizontal, or diagonal direction.

This program uses an efficient algortihm discovered by Niklaus Wirth which finds  all 92 
solutions very rapidly. (Niklaus Wirth, Algorithms and Data Structures, 1978, 1986).    The 
program also answers two other questions:

&quot;What is the largest subset of eight queens solutions that can co-exist on the board 
without overplapping?&quot;

And &quot;What is the smallest set of solutions which can occupy every square on the board?&quot;
 
</source>
        <translation>El problema de las ocho reinas es un problema clásico de ajedrez: hay que colocar ocho
reinas en un tablero normal de 8x8 sin que ninguna reina amenace a otra. Una reina
puede moverse tantas casillas como quiera en vertical, en horizontal o en diagonal.

Este programa usa un algoritmo eficiente descubierto por Niklaus Wirth que encuentra
muy rápidamente las 92 soluciones (Niklaus Wirth, Algorithms and Data Structures,
1978, 1986). El programa responde además a otras dos preguntas:

«¿Cuál es el mayor conjunto de soluciones de las ocho reinas que pueden coexistir
en el tablero sin solaparse?»

Y «¿Cuál es el menor conjunto de soluciones que ocupa todas las casillas del tablero?»
 
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1 solution shares no square: %1</source>
        <translation>1 solución no comparte ninguna casilla: %1</translation>
    </message>
    <message>
        <source>%1 solutions share no square: %2</source>
        <translation>%1 soluciones no comparten ninguna casilla: %2</translation>
    </message>
    <message>
        <source>%1 solutions listed</source>
        <translation>%1 soluciones listadas</translation>
    </message>
    <message>
        <source>%1 solutions cover the board: %2</source>
        <translation>%1 soluciones cubren el tablero: %2</translation>
    </message>
    <message>
        <source>No search is running</source>
        <translation>No hay ninguna búsqueda en curso</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Best so far: %1 solutions</source>
        <translation>Mejor hasta ahora: %1 soluciones</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Búsqueda detenida</translation>
    </message>
    <message>
        <source>Search complete</source>
        <translation>Búsqueda completada</translation>
    </message>
    <message>
        <source>Search stopped. Best so far, %1</source>
        <translation>Búsqueda detenida. Mejor hasta ahora: %1</translation>
    </message>
    <message>
        <source>Search complete: %1</source>
        <translation>Búsqueda completada: %1</translation>
    </message>
    <message>
        <source>%1: each solution gives the row of its queen in columns 1 to 8</source>
        <translation>%1: cada solución da la fila de su reina en las columnas 1 a 8</translation>
    </message>
    <message>
        <source>solution %1: rows %2</source>
        <translation>solución %1: filas %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>column %1, row %2, empty</source>
        <translation>columna %1, fila %2, vacía</translation>
    </message>
    <message>
        <source>column %1, row %2, solution %3</source>
        <translation>columna %1, fila %2, solución %3</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Best set</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source> fits</source>
        <translation> cabe</translation>
    </message>
    <message>
        <source>Rows by column</source>
        <translation>Filas por columna</translation>
    </message>
</context>
</TS>
